/*
 * Builds a closed lap from a polygon and finds places on it by distance. The constructor adds two
 * stretches for each corner, the straight that leads to it and the arc round it, and each starts
 * at the length reached so far. At relies on that rising order for its search, and Apex on there
 * being exactly two per corner.
 */
#include "bake/tracks/CenterLine.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/storage/DataNode.h"

namespace kv::bake {
namespace {

// Rounding may make a straight between two touching arcs slightly negative.
constexpr float kSlack = 0.01f;

/// How a corner is rounded off.
struct Fillet {
    Vec3 in;      ///< The direction before it.
    float turn;   ///< Radians to the right.
    float reach;  ///< From the corner to either end of the arc.
};

Fillet FilletOf(std::span<const CenterLine::Corner> corners, std::size_t index) {
    const auto point = [&](std::size_t step) { return corners[(index + step) % corners.size()].point; };
    const Vec3 in = Normalized(point(0) - point(corners.size() - 1));
    const float turn = Radians(SignedAngle(in, point(1) - point(0), kUp));
    // For a right angle with a radius of 20 the reach is 20 * tan(45°) = 20.
    return {in, turn, corners[index].radius * std::tan(std::abs(turn) / 2)};
}

}  // namespace

CenterLine::CenterLine(std::span<const Corner> corners, float start) : start(start) {
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const std::size_t before = (i + corners.size() - 1) % corners.size();
        const Fillet fillet = FilletOf(corners, i);
        // The straight starts where the previous corner's arc ends.
        const Vec3 straightStart = corners[before].point + fillet.in * FilletOf(corners, before).reach;
        const Vec3 arcStart = corners[i].point - fillet.in * fillet.reach;
        const float straight = Dot(arcStart - straightStart, fillet.in);
        if (straight < -kSlack) {
            throw DataError(fmt::format("bends {} and {} overlap by {:.1f}", before + 1, i + 1, -straight));
        }
        const float yaw = Degrees(std::atan2(fillet.in.x, fillet.in.z));
        Append({straightStart, yaw, 0}, std::max(straight, 0.0f));
        Append({arcStart, yaw, std::copysign(1 / corners[i].radius, fillet.turn)},
               corners[i].radius * std::abs(fillet.turn));
    }
}

void CenterLine::Append(const Station& first, float stretchLength) {
    stretches.push_back({first, length, stretchLength});
    length += stretchLength;
}

Station CenterLine::At(float distance) const {
    const float along = Repeat(start + distance, length);
    // The last stretch that starts at or before the place. The first starts at 0, so there is one,
    // and a stretch of no length is passed over for the next.
    const Stretch& stretch = *std::prev(std::ranges::upper_bound(stretches, along, {}, &Stretch::from));
    const float run = along - stretch.from;
    Station station = stretch.first;
    if (station.curvature == 0) {
        station.position += station.Rotation() * kForward * run;
    } else {
        const float radius = 1 / station.curvature;
        // The station moves to the arc's centre, turns, and steps back out. In a left-hand bend
        // the radius is negative, which puts the centre on the left.
        station.position = station.Beside(radius);
        station.yaw += Degrees(run * station.curvature);
        station.position = station.Beside(-radius);
    }
    return station;
}

float CenterLine::Apex(std::size_t corner) const {
    const Stretch& arc = stretches[2 * corner + 1];
    // At adds `start` again, so it is taken off here. The result may be negative, which At wraps.
    return arc.from + arc.length / 2 - start;
}

std::vector<Station> CenterLine::Stations(float spacing) const {
    // The count is rounded and the spacing adjusted to close the lap: a length of 102 at 8 gives
    // 13 stations about 7.85 apart.
    std::vector<Station> stations(RoundToInt(length / spacing));
    for (std::size_t i = 0; i < stations.size(); ++i) {
        stations[i] = At(length * static_cast<float>(i) / static_cast<float>(stations.size()));
    }
    return stations;
}

}  // namespace kv::bake
