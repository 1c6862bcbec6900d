#include "world/WheelStandIn.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <utility>

#include "model/PieceObject.h"
#include "platform/core/ProcessState.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/MeshBuilder.h"

namespace kv::WheelStandIn {
namespace {

/// A wheel's tread costs hundreds of triangles, and its shadow covers a few texels: a solid of revolution of a few
/// sides, around the outline of the wheel's profile, stands in for it.
class WheelStandIns {
public:
    std::shared_ptr<Mesh> For(const std::shared_ptr<Mesh>& wheel) {
        auto& [shape, standIn] = kept[wheel.get()];
        if (shape.lock() != wheel) {
            shape = wheel;
            standIn = Turned(*wheel);
        }
        return standIn;
    }

private:
    static std::shared_ptr<Mesh> Turned(const Mesh& wheel) {
        constexpr int kSides = 12;
        const Bounds bounds = wheel.LocalBounds();
        const Vec3 size = bounds.extents;
        const int axis = size.x <= size.y && size.x <= size.z ? 0 : size.y <= size.z ? 1 : 2;
        // Turns the lathe's upright axis onto the axle, either way round.
        const std::array<Quat, 3> turns{AngleAxis(90, kForward), kNoRotation, AngleAxis(90, kRight)};
        MeshBuilder builder;
        builder.transform = PoseMatrix(bounds.center, turns[axis], kOne);
        builder.Lathe(Outline(wheel, bounds.center, axis), kSides);
        return std::make_shared<Mesh>(builder.Build());
    }

    /// The widest the wheel is at each place along its axle, from the top down, as a convex run of (radius, height)
    /// that begins and ends on the axle.
    static std::vector<Vec2> Outline(const Mesh& wheel, Vec3 center, int axis) {
        constexpr float kSameHeight = 0.02f;
        std::vector<Vec2> points;
        for (const Vertex& vertex : wheel.Vertices()) {
            Vec3 offset = vertex.position - center;
            const float height = offset[axis];
            offset[axis] = 0;
            points.emplace_back(Length(offset), height);
        }
        std::ranges::sort(points, std::greater{}, [](Vec2 point) { return point.y; });
        std::vector<Vec2> outline{{0, points.front().y}};
        for (const Vec2 point : points) {
            if (outline.back().y - point.y < kSameHeight && outline.size() > 1) {
                outline.back().x = std::max(outline.back().x, point.x);
                continue;
            }
            outline.push_back(point);
        }
        outline.emplace_back(0, points.back().y);
        // Keeps the outer hull, so that hollows in the rim do not make the outline turn inwards.
        std::vector<Vec2> hull;
        for (const Vec2 point : outline) {
            const auto turnsOut = [&] {
                const Vec2 a = hull[hull.size() - 2];
                const Vec2 b = hull.back();
                return (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x) >= 0;
            };
            while (hull.size() >= 2 && turnsOut()) hull.pop_back();
            hull.push_back(point);
        }
        return hull;
    }

    std::unordered_map<const Mesh*, std::pair<std::weak_ptr<Mesh>, std::shared_ptr<Mesh>>> kept;
};

ProcessState<WheelStandIns> standIns;

}  // namespace

std::shared_ptr<Mesh> ShadowShape(const PieceObject& brick) {
    const std::shared_ptr<Mesh>& shape = brick.shapeMesh();
    if (!shape || shape->Vertices().empty() || !brick.Object().Get<WheelCollider>()) return shape;
    return standIns->For(shape);
}

}  // namespace kv::WheelStandIn
