#pragma once

#include <array>
#include <optional>

#include "bake/bricks/BrickText.h"
#include "platform/render/Mesh.h"

namespace kv::bake {

/// What a brick type is to the eye.
struct BrickLook {
    struct TintedMesh {
        Mesh mesh;
        int tinted = 0;  ///< So many vertices, from the first, take the brick's colour.
    };

    TintedMesh full;
    std::optional<TintedMesh> knobless;  ///< For a type with studs.
    bool hasPane = false;                ///< Then a second sub-mesh is glass.
    /// By face code: where a decal lies, for the sides that have room for one.
    std::array<std::optional<Bounds>, 6> decalBoxes;

    /// `origin` is the point of the description that becomes the meshes' origin.
    [[nodiscard]] static BrickLook Of(const BrickDescription& type, Vec3 origin);
};

}  // namespace kv::bake
