#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "model/ShaderInclude.h"
#include "platform/math/Color.h"

namespace kv {

class Material;
class Mesh;

/// The vertices of a mesh that take the brick's colour: `{"indexFrom": [0, 96], "indexCount": [48, 24]}`. Left out, all
/// do.
struct MeshInfo {
    void Describe(Fields& fields);

    std::vector<int> indexFrom;
    std::vector<int> indexCount;
};

/// One colour of the palette, and the meshes that have been painted in it.
class ColorInfo {
public:
    static constexpr int kGreen = 0;
    static constexpr int kBrown = 14;
    static constexpr int kGlass = 26;
    static constexpr int kWhite = 30;
    static constexpr int kBlack = 31;

    /// What every brick of one mesh and this colour is drawn with.
    struct CachedRender {
        std::shared_ptr<Mesh> mesh;
        std::vector<std::shared_ptr<Material>> mats;
        /// By decal and the two faces that it lies across: shared, so that such bricks too are drawn together.
        std::map<std::tuple<std::int16_t, std::uint8_t, std::uint8_t>, std::vector<std::shared_ptr<Material>>> decals;
    };

    void Describe(Fields& fields);

    [[nodiscard]] Color GetColorForUI() const { return c100.WithAlpha(1); }
    [[nodiscard]] ShaderEnum shader() const { return id == kGlass ? ShaderEnum::Diamonds : ShaderEnum::Default; }
    /// Writes (1 + 4 id, 0, 255) into the vertex colours, alpha kept. Shaders look the red up in _LUT.
    void SetMeshColor(Mesh& mesh, const MeshInfo& ranges) const;

    int id = 0;
    Color c000;  ///< The base colour.
    Color c100;  ///< The swatch in the HUD.
    /// By source mesh.
    std::map<std::shared_ptr<const Mesh>, CachedRender> renderLib;
};

}  // namespace kv
