#pragma once

#include <span>
#include <vector>

#include "platform/math/Rotation.h"

namespace kv::bake {

/// A place on the middle of the road, and the way that the race runs there.
struct Station {
    Vec3 position = kZero;
    float yaw = 0;
    float curvature = 0;  ///< One over the radius; positive in a right-hand bend.

    [[nodiscard]] Quat Rotation() const { return Euler(0, yaw, 0); }
    /// A positive offset is to the right.
    [[nodiscard]] Vec3 Beside(float offset) const { return position + Rotation() * kRight * offset; }
};

/// The middle of a closed, level road: a polygon whose corners are rounded off by arcs.
class CenterLine {
public:
    struct Corner {
        Vec3 point = kZero;
        float radius = 0;
    };

    /// Distances count from `start` units into the straight before the first corner. Throws DataError where two arcs
    /// overlap.
    CenterLine(std::span<const Corner> corners, float start);

    [[nodiscard]] float Length() const { return length; }
    /// Any distance: it wraps into the lap.
    [[nodiscard]] Station At(float distance) const;
    /// The distance of the middle of that corner's arc.
    [[nodiscard]] float Apex(std::size_t corner) const;
    /// Evenly round the lap, about `spacing` apart. The first is at the start, and is not repeated at the end.
    [[nodiscard]] std::vector<Station> Stations(float spacing) const;

private:
    /// A straight or an arc.
    struct Stretch {
        Station first;
        float from = 0;
        float length = 0;
    };

    void Append(const Station& first, float stretchLength);

    std::vector<Stretch> stretches;  ///< For each corner, the straight before it and then its arc.
    float start;
    float length = 0;
};

}  // namespace kv::bake
