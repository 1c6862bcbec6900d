#pragma once

#include <span>
#include <vector>

#include "bake/bricks/Shapes.h"
#include "platform/render/MeshBuilder.h"

namespace kv::bake {

/// A convex piece of surface, clockwise from the front.
struct Facet {
    std::vector<Vec3> corners;
    std::vector<Vec3> normals;  ///< One a corner; none when it is flat.
    MeshBuilder::Seams seams = MeshBuilder::kAllSeams;

    /// Reverses the winding; each seam stays on its side.
    void Flip();
};

/// By trying every plane: for a few dozen points at most.
[[nodiscard]] std::vector<Facet> HullFacets(std::span<const Vec3> points);
[[nodiscard]] std::vector<Facet> PrismFacets(const Prism& prism);

}  // namespace kv::bake
