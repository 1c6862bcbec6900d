#pragma once

#include <array>
#include <memory>

namespace kv {

class Fields;
class Shader;
class Texture;
struct Resource;

/// `Diamonds` draws the palette's glass colour; `GlassSimple` a part that is glass in every colour.
enum class ShaderEnum { Default, Diamonds, GlassSimple };

/// The shaders that bricks are drawn with: the asset "ShaderInclude.json".
///
///     {"normals": [three shader paths, by ShaderEnum], "decals": [the same with a decal], "terrain": "path",
///      "refract": "texture path", "cube": "texture path"}      // optional; published as _RefractTex and _Cube
///
/// A brick's materials get the float _GetShadow; with a decal also the texture _DecalMap, the vector _DecalMapFit
/// (scale, offset) and the vectors _DirX, _DirY and _DirZ: see DecalProjection.
struct ShaderInclude {
    /// Null when the store has none; materials then keep the shaders that they were authored with.
    [[nodiscard]] static const ShaderInclude* instance();
    [[nodiscard]] static std::shared_ptr<ShaderInclude> Decode(const Resource& resource);
    void Describe(Fields& fields);

    [[nodiscard]] const std::shared_ptr<Shader>& GetShader(ShaderEnum kind, bool isTerrain = false) const;
    [[nodiscard]] const std::shared_ptr<Shader>& GetDecalShader(ShaderEnum kind) const;

    std::array<std::shared_ptr<Shader>, 3> normals;
    std::array<std::shared_ptr<Shader>, 3> decals;
    std::shared_ptr<Shader> terrain;
    std::shared_ptr<Texture> refract;
    std::shared_ptr<Texture> cube;
};

}  // namespace kv
