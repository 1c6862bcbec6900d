#pragma once

#include <vector>

#include "platform/math/Vector.h"

namespace kv {

/// Copies the selected brick, or its whole model, to the first side that is free and in view. Copying the copy goes on
/// in the same direction, so that repeating the command builds a row.
namespace Duplicator {

/// True when a copy was placed; it is then the selection.
bool Duplicate();

/// The sides of something of that size in the order they are tried: along its thinnest axis first, and never down.
[[nodiscard]] std::vector<Vec3> OrderXYZ(Vec3 size);
/// Lengthens an offset to whole studs sideways and to whole plates, with or without a stud's height, upwards.
[[nodiscard]] Vec3 RoundVel(Vec3 offset);

}  // namespace Duplicator
}  // namespace kv
