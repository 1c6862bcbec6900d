#pragma once

#include <memory>

#include "platform/core/Handle.h"
#include "platform/math/Geometry.h"

namespace kv {

class Material;
class MeshRenderer;
class SceneObject;

/// The clearing quads of the next patch of the shadow map, all in one mesh.
class ShadowRenderer {
public:
    /// Makes its object under the shadow camera, so that its vertices are in the camera's space.
    void Init(SceneObject& shadowCamera, std::shared_ptr<Material> material);

    void Add(const Rect& area, float depth);
    [[nodiscard]] bool IsEmpty() const;
    void Clear();

private:
    Handle<MeshRenderer> renderer;
};

}  // namespace kv
