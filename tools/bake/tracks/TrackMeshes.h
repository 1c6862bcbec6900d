#pragma once

#include "platform/render/Mesh.h"

namespace kv::bake {

struct Track;

/// The bands, the chequered line, the starting boxes and the arrows, in world space. It lies a hair above the ground,
/// which carries the cars, and hides the steps that square tiles make in a bend.
[[nodiscard]] Mesh RoadMesh(const Track& track);
/// A curtain of light across the road, which runs along z.
[[nodiscard]] Mesh GateMesh();
/// Points along z.
[[nodiscard]] Mesh PointerMesh();

}  // namespace kv::bake
