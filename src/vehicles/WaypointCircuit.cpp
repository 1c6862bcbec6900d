/*
 * Turns a list of waypoints into a route that is asked by distance. OnCreate has to run first,
 * since it fills the running distances that the length and all positions rest on. GetRoutePosition
 * looks up the segment there and interpolates within it, and GetRoutePoint derives a direction
 * from two such positions.
 */
#include "vehicles/WaypointCircuit.h"

#include <algorithm>

#include "platform/core/Assert.h"
#include "platform/scene/Fields.h"

namespace kv {
namespace {

// The curve passes through p1 at t = 0 and p2 at t = 1; p0 and p3 only shape how it bends.
Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * (t * t) +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * (t * t * t));
}

}  // namespace

void WaypointCircuit::Describe(Fields& fields) {
    fields.Required("Points", points);
    fields("SmoothRoute", smoothRoute);
}

void WaypointCircuit::OnCreate() {
    KV_ASSERT(points.size() >= 2);
    distances = {0};
    for (std::size_t i = 1; i < points.size(); ++i) {
        distances.push_back(distances.back() + Distance(points[i - 1], points[i]));
    }
}

Vec3 WaypointCircuit::GetRoutePosition(float distance) const {
    const float along = Repeat(distance, Length());
    // With distances 0, 10 and 25, a request for 30 wraps to 5; `next` is 1 and t is 0.5. Only a
    // wrapped distance of 0 gives `next` = 0, which has no segment before it.
    const auto next = std::ranges::lower_bound(distances, along) - distances.begin();
    if (next == 0) return points.front();
    // The size is added before the modulo because next - 2 can be -1; of 3 points, that gives the
    // last.
    const auto point = [&](int step) { return points[(next + step + points.size()) % points.size()]; };
    const float t = (along - distances[next - 1]) / (distances[next] - distances[next - 1]);
    return smoothRoute ? CatmullRom(point(-2), point(-1), point(0), point(1), t) : Lerp(point(-1), point(0), t);
}

WaypointCircuit::RoutePoint WaypointCircuit::GetRoutePoint(float distance) const {
    constexpr float kAhead = 0.1f;
    const Vec3 position = GetRoutePosition(distance);
    return {position, Normalized(GetRoutePosition(distance + kAhead) - position)};
}

}  // namespace kv
