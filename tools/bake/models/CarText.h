#pragma once

#include "model/Piece.h"
#include "platform/math/Geometry.h"
#include "platform/storage/Resources.h"

/// Car text, the assets "PreCar/<name>.car.txt": model text for a car that faces +z about x = 0, whose wheels and frame
/// are marked "base". It has two more lines:
///
///     strength 520 420 450    the sums of accel, boost and energy, which are spread over its bricks
///     flames 0.5 3 -0.6       the place of its right exhaust
namespace kv::bake {

/// Its origin is midway between the hubs.
struct BuiltCar {
    PieceNetwork record;
    Vec3 rightFlame = kZero;
    /// Round the bricks at the height of the tyres: the car's template makes it an unseen box collider.
    Bounds bumper;
};

/// Throws DataError.
[[nodiscard]] BuiltCar BuildCar(const Resource& source);

}  // namespace kv::bake
