#pragma once

#include <string>

#include "bake/JsonValues.h"

namespace kv::bake {

struct Track;

/// The race set-up of a track: its controller, circuit, grid, rails, speed zones and timing, and the road's mesh.
[[nodiscard]] Json RaceTemplate(const Track& track, const std::string& roadMesh);

}  // namespace kv::bake
