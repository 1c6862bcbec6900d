#pragma once

#include <span>
#include <variant>
#include <vector>

#include "platform/math/Geometry.h"

namespace kv {
class MeshBuilder;
}

// The solids that brick bodies are put together from.
namespace kv::bake {

enum class Axis { X, Y, Z };

/// The point that lies `along` an axis, at `across` in the other two: (z, y) for x, (x, z) for y, (x, y) for z.
[[nodiscard]] Vec3 OnAxis(Axis axis, Vec2 across, float along);

struct OutlinePoint {
    Vec2 position{0, 0};
    bool smooth = false;  ///< Inside a curve: no crease here.
};

/// An outline, which may be concave and may run either way, drawn out along an axis.
struct Prism {
    Axis axis = Axis::X;
    float from = 0;
    float to = 0;
    std::vector<OutlinePoint> outline;
};

/// The smallest convex solid around some points.
struct Hull {
    std::vector<Vec3> points;
};

/// A profile of (radius, place along the axis), from the far end back, spun about an axis.
struct Lathe {
    Axis axis = Axis::Y;
    Vec2 center{0, 0};
    int sides = 0;
    std::vector<Vec2> profile;
};

/// A cylinder with an open foot. The renderer rounds it as it does a stud, so it is far cheaper than a lathe.
struct Rod {
    Vec3 foot = kZero;
    Vec3 direction = kUp;
    float radius = 0;
    float length = 0;
};

using BodyShape = std::variant<Bounds, Prism, Hull, Lathe, Rod>;

/// Adds the shape, moved by `placement`, which may mirror.
void Draw(const BodyShape& shape, const Mat4& placement, MeshBuilder& builder);
/// Points whose hull holds the shape.
[[nodiscard]] std::vector<Vec3> CornersOf(const BodyShape& shape);

}  // namespace kv::bake
