#pragma once

#include "platform/math/Geometry.h"

namespace kv {

class SceneObject;

/// Where a rectangle of a canvas lies on the screen.
struct Placement {
    Rect rect;          ///< In its own units, about its pivot.
    Vec2 origin{0, 0};  ///< The pivot, in pixels.
    Vec2 xAxis{1, 0};   ///< One of its units, in pixels.
    Vec2 yAxis{0, 1};

    /// Worked out from the canvas down on every call, so it is never stale.
    [[nodiscard]] static Placement Of(const SceneObject& object);
    /// Of a direct child of the object that this places.
    [[nodiscard]] Placement OfChild(const SceneObject& child) const;

    [[nodiscard]] Vec2 ToScreen(Vec2 local) const { return origin + xAxis * local.x + yAxis * local.y; }
    [[nodiscard]] Vec2 ToLocal(Vec2 screenPoint) const;
    [[nodiscard]] bool Contains(Vec2 screenPoint) const;
    [[nodiscard]] Rect ScreenRect() const;
    [[nodiscard]] float PixelsPerUnit() const { return Length(yAxis); }
    [[nodiscard]] bool IsUpright() const { return xAxis.y == 0 && yAxis.x == 0; }
};

/// Of no size when they do not meet.
[[nodiscard]] Rect Intersection(const Rect& a, const Rect& b);

}  // namespace kv
