#pragma once

#include <memory>

#include "platform/render/Properties.h"
#include "platform/render/Shader.h"

namespace kv {

/// A shader with values for it. Renderers that share a mesh and a material are drawn instanced, with no flag to set.
/// Copy one with `std::make_shared<Material>(*material)`. An asset of the kind "material.json":
///
///     {"shader": "Shaders/Brick", "floats": {"_GetShadow": 1}, "vectors": {"_DirX": [1, 0, 0, 0]},
///      "colors": {"_Color": "#ffcc00"}, "textures": {"_MainTex": "Decal/Faces/Smile"}}
class Material : public Properties {
public:
    explicit Material(std::shared_ptr<Shader> shader) : shader(std::move(shader)) {}

    [[nodiscard]] static std::shared_ptr<Material> Decode(const Resource& resource);

    std::shared_ptr<Shader> shader;  ///< Without one, nothing is drawn.
};

using Materials = std::vector<std::shared_ptr<Material>>;

}  // namespace kv
