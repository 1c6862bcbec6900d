#pragma once

#include <vector>

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

namespace kv {

/// A closed route, asked by the distance along it. A lap runs from the first waypoint to the last, so end the list on
/// its first point.
///
///     "WaypointCircuit": {"Points": [[x, y, z], ...], "SmoothRoute": true}      // at least two, in world space
class WaypointCircuit final : public Component {
public:
    struct RoutePoint {
        Vec3 position = kZero;
        Vec3 direction = kForward;
    };

    static constexpr int kOrder = -20;

    WaypointCircuit() = default;
    WaypointCircuit(std::vector<Vec3> waypoints, bool smooth) : points(std::move(waypoints)), smoothRoute(smooth) {}

    void Describe(Fields& fields) override;
    void OnCreate() override;

    [[nodiscard]] float Length() const { return distances.back(); }
    /// Any distance: it wraps into the lap.
    [[nodiscard]] Vec3 GetRoutePosition(float distance) const;
    [[nodiscard]] RoutePoint GetRoutePoint(float distance) const;

private:
    std::vector<Vec3> points;
    std::vector<float> distances;  ///< Of each point, along straight lines.
    bool smoothRoute = true;
};

}  // namespace kv
