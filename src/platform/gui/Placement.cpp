/*
 * Turns anchors, pivots, rotation and scale into pixel positions by composing one placement per
 * level, from the canvas down to the object. The reverse mapping and the hit test work on the
 * finished axes.
 */
#include "platform/gui/Placement.h"

#include <algorithm>

#include "platform/device/Screen.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/UiRect.h"

namespace kv {
namespace {

Placement WholeScreen(float pixelsPerUnit) {
    const Vec2 size = Screen::Size() / pixelsPerUnit;
    return {Rect::FromMinMax(size * -0.5f, size * 0.5f), Screen::Size() * 0.5f, {pixelsPerUnit, 0}, {0, pixelsPerUnit}};
}

}  // namespace

Placement Placement::Of(const SceneObject& object) {
    // The nearest canvas ends the climb, and its own rectangle settings are not consulted. Without
    // one, the root is placed on a screen of one pixel per unit.
    if (const Canvas* canvas = object.Get<Canvas>()) return WholeScreen(canvas->ScaleFactor());
    return (object.Parent() ? Of(*object.Parent()) : WholeScreen(1)).OfChild(object);
}

Placement Placement::OfChild(const SceneObject& child) const {
    Vec2 size = rect.Size();
    Vec2 pivot{0.5f, 0.5f};
    Vec2 place = rect.Center();
    if (const UiRect* frame = child.Get<UiRect>()) {
        // The anchors give a share of the parent and extraSize adds to it: anchors 0 and 1 in a
        // parent 200 wide, with -20 extra, make 180.
        const Vec2 span = (frame->anchorMax - frame->anchorMin) * rect.Size();
        size = span + frame->extraSize;
        pivot = frame->pivot;
        place = rect.Min() + frame->anchorMin * rect.Size() + span * pivot + frame->position;
    }
    const Vec2 right = Vec2(child.LocalRotation() * kRight) * child.LocalScale().x;
    const Vec2 up = Vec2(child.LocalRotation() * kUp) * child.LocalScale().y;
    return {{-size.x * pivot.x, -size.y * pivot.y, size.x, size.y},
            ToScreen(place),
            xAxis * right.x + yAxis * right.y,
            xAxis * up.x + yAxis * up.y};
}

Vec2 Placement::ToLocal(Vec2 screenPoint) const {
    // Zero when a scale of 0 has flattened the rectangle; the mapping then has no inverse, and the
    // pivot is returned instead of dividing by zero.
    const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (area == 0) return {0, 0};
    const Vec2 offset = screenPoint - origin;
    return Vec2(offset.x * yAxis.y - offset.y * yAxis.x, offset.y * xAxis.x - offset.x * xAxis.y) / area;
}

bool Placement::Contains(Vec2 screenPoint) const {
    // The bounding box is exact for an upright rectangle; a turned one also needs the test in its
    // own units, since the box's corners lie outside it.
    return ScreenRect().Contains(screenPoint) && (IsUpright() || rect.Contains(ToLocal(screenPoint)));
}

Rect Placement::ScreenRect() const {
    const Vec2 center = ToScreen(rect.Center());
    const Vec2 reach = (glm::abs(xAxis) * rect.width + glm::abs(yAxis) * rect.height) * 0.5f;
    return Rect::FromMinMax(center - reach, center + reach);
}

Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.Min(), b.Min());
    // The outer max stops negative sizes: spans 0 to 10 and 20 to 30 give 20 to 20.
    return Rect::FromMinMax(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

}  // namespace kv
