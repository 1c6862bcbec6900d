/*
 * Describes a rectangle by anchors, pivot, position and extra size, and translates friendlier
 * input into those values. Describe settles the anchors first, because the insets it handles last
 * depend on which axes stretch. The setters for size and screen position ask Placement for the
 * current result and store the difference, while scale and angle go straight to the object's
 * transform.
 */
#include "platform/gui/UiRect.h"

#include <array>

#include "platform/scene/Fields.h"

namespace kv {
namespace {

constexpr int kPointCount = 9;
constexpr int kPlacesPerAxis = 3;

/// 1 on each axis along which the anchor stretches.
Vec2 StretchOf(Anchor anchor) {
    // The comparisons rely on the order of the enum: nine points, three strips that stretch
    // across, three that stretch upwards, then Fill.
    if (anchor == Anchor::Fill) return {1, 1};
    if (anchor >= Anchor::LeftEdge) return {0, 1};
    return {anchor >= Anchor::BottomEdge ? 1 : 0, 0};
}

struct Inset {
    Vec2 low{0, 0};   ///< Left and bottom.
    Vec2 high{0, 0};  ///< Right and top.

    static Inset FromData(const DataNode& node) {
        if (node.IsNumber()) return {Vec2(node.AsFloat()), Vec2(node.AsFloat())};
        if (node.IsArray() && node.Size() == 2) return {Fields::Read<Vec2>(node), Fields::Read<Vec2>(node)};
        const auto [left, top, right, bottom] = Fields::Read<std::array<float, 4>>(node);
        // The data runs left, top, right, bottom; with y up, the bottom belongs to the low corner.
        return {{left, bottom}, {right, top}};
    }
};

}  // namespace

Vec2 PointOf(Anchor anchor) {
    const int index = static_cast<int>(anchor);
    const int row = index / kPlacesPerAxis;
    const float along = static_cast<float>(index % kPlacesPerAxis) / 2;
    if (index < kPointCount) return {along, static_cast<float>(row) / 2};
    // Replaces the stretched axis by its middle. TopEdge has index 11, so `along` is 1 and the
    // result (0.5, 1); LeftEdge has index 12, so `along` is 0 and the result (0, 0.5).
    return glm::mix(Vec2(along), Vec2(0.5f), StretchOf(anchor));
}

UiRect& UiRect::Of(SceneObject& object) {
    if (UiRect* existing = object.Get<UiRect>()) return *existing;
    UiRect& added = object.Add<UiRect>();
    // The default anchors coincide and the extra size is zero, so without this the new rectangle
    // would have no area.
    added.AnchorAt(Anchor::Fill);
    return added;
}

void UiRect::Describe(Fields& fields) {
    std::optional<Anchor> at;
    std::optional<Vec4> anchors;
    Inset inset;
    fields("at", at);
    fields("anchors", anchors);
    // Also sets the pivot, so it must run before the "pivot" field is read, or it would overwrite
    // an authored one.
    if (at) AnchorAt(*at);
    if (anchors) {
        anchorMin = {anchors->x, anchors->y};
        anchorMax = {anchors->z, anchors->w};
    }
    fields("pivot", pivot);
    fields("pos", position);
    fields("size", extraSize);
    fields("inset", inset);
    for (const int axis : {0, 1}) {
        // An inset replaces "size" on a stretched axis, even when it is left at zero, but only if
        // this data names the anchors.
        if (anchorMin[axis] == anchorMax[axis] || !(at || anchors)) continue;
        extraSize[axis] = -inset.low[axis] - inset.high[axis];
        // Insets of 8 and 24 with a pivot of 0.5 give an extra size of -32 and move the position
        // by -8, which is how far the middle shifts.
        position[axis] += glm::mix(inset.low[axis], -inset.high[axis], pivot[axis]);
    }
}

void UiRect::AnchorAt(Anchor anchor) {
    pivot = PointOf(anchor);
    anchorMin = pivot - StretchOf(anchor) * 0.5f;
    anchorMax = pivot + StretchOf(anchor) * 0.5f;
}

Vec2 UiRect::Size() const {
    return Placed().rect.Size();
}

void UiRect::SetSize(Vec2 size) {
    // The size less the extra size is the span of the anchors. With a span of 300 and an extra
    // size of -20, asking for 200 stores 200 - (280 + 20) = -100.
    extraSize = anchorMin == anchorMax ? size : size - (Size() - extraSize);
}

void UiRect::SetScale(float scale) {
    Object().SetLocalScale({scale, scale, 1});
}

void UiRect::SetAngle(float degrees) {
    Object().SetLocalRotation(AngleAxis(degrees, kForward));
}

void UiRect::SetScreenPosition(Vec2 screenPoint) {
    if (Object().Parent() == nullptr) return;
    const Placement parent = Placement::Of(*Object().Parent());
    // Both points are taken into the parent's units before subtracting, so the difference can be
    // added to the position under any anchors.
    position += parent.ToLocal(screenPoint) - parent.ToLocal(parent.OfChild(Object()).origin);
}

}  // namespace kv
