#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/ColorInfo.h"
#include "model/DecalInfo.h"

namespace kv {

/// How one brick type is painted.
struct PieceObjectInfo {
    void Describe(Fields& fields);

    std::string fullname;  ///< The template's folder and name, with nothing between them.
    MeshInfo meshinfo;
    MeshInfo lodMesh;  ///< For the knob-less mesh, the resource "LOD/<folder>/<name>".
    DecalInfo decal;
};

/// The palette and the table of brick types: the asset "objectPool.json", shared by all scenes.
///
///     {"lut0": "texture path",                                   // published as _LUT
///      "ColorInfos": [{"c000": "#2f9e44", "c100": "#2f9e44"}],   // by colour id
///      "pieceInfos": [{"fullname": "BricksBrick 4x1.45x2", "meshinfo": {}, "lodMesh": {}, "decal": {}}]}   // any
///      order
///
/// A brick type that is not listed keeps its template's look. Terrain tiles need no entry: they are painted whole.
class ObjectPool {
public:
    static constexpr int GlassColorID = ColorInfo::kGlass;

    /// Loads and initialises the palette on first use; null when the store has none.
    static ObjectPool* Current();
    [[nodiscard]] static std::shared_ptr<ObjectPool> Decode(const Resource& resource);
    void Describe(Fields& fields);

    /// An id outside the palette gives the last entry.
    [[nodiscard]] ColorInfo& GetColorInfo(int id);
    /// Null for an unknown type.
    [[nodiscard]] PieceObjectInfo* GetPieceInfo(std::string_view fullname);
    /// One of the bright colours, from `from` on. Each step below 0 makes green likelier.
    [[nodiscard]] static int RandomColor(int from);
    /// Drops the coloured meshes that no brick shows any more, with what the renderer holds for them: each scene
    /// would otherwise leave those of its own bricks behind.
    void ForgetUnusedLooks();

    std::vector<ColorInfo> ColorInfos;
    std::shared_ptr<Texture> lut0;

private:
    std::vector<PieceObjectInfo> pieceInfos;  ///< Sorted by fullname.
};

}  // namespace kv
