#pragma once

#include <string_view>

#include "platform/gui/Placement.h"
#include "platform/scene/SceneObject.h"

namespace kv {

/// A place in a rectangle: one of nine points, a strip that stretches along an edge or through the middle, or all of
/// it.
enum class Anchor {
    BottomLeft,
    Bottom,
    BottomRight,
    Left,
    Center,
    Right,
    TopLeft,
    Top,
    TopRight,
    BottomEdge,
    Row,
    TopEdge,
    LeftEdge,
    Column,
    RightEdge,
    Fill,
};
constexpr std::string_view EnumNames(Anchor) {
    return "BottomLeft Bottom BottomRight Left Center Right TopLeft Top TopRight "
           "BottomEdge Row TopEdge LeftEdge Column RightEdge Fill";
}
/// From (0, 0) at the bottom left to (1, 1); the middle of a stretched axis.
[[nodiscard]] Vec2 PointOf(Anchor anchor);

/// A rectangle anchored in its parent's, in canvas units with y up. An object without one fills its parent. It is
/// scaled and turned about its pivot by its object's local scale and z rotation; the object's position plays no part.
///
///     "Rect": {"at": "TopRight", "pos": [-8, -8], "size": [40, 40]}   // "at" sets anchors and pivot; Center by
///     default "Rect": {"at": "TopEdge", "size": [0, 48], "inset": 8}          // inset: stretched axes only "Rect":
///     {"at": "Fill", "inset": [left, top, right, bottom]}     // or one number, or [x, y] "Rect": {"anchors": [0, 0,
///     0.5, 1], "pivot": [0, 0.5]}          // min x, min y, max x, max y
class UiRect : public Component {
public:
    /// The object's rectangle; one that fills its parent is added when it has none.
    static UiRect& Of(SceneObject& object);

    void Describe(Fields& fields) override;

    /// Sets the anchors and the pivot.
    void AnchorAt(Anchor anchor);

    [[nodiscard]] Vec2 Size() const;
    /// Keeps the anchors.
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSize({width, Size().y}); }
    void SetHeight(float height) { SetSize({Size().x, height}); }

    /// Scales the object about the pivot.
    void SetScale(float scale);
    /// Anticlockwise.
    void SetAngle(float degrees);

    [[nodiscard]] Placement Placed() const { return Placement::Of(Object()); }
    /// In pixels, around all four corners.
    [[nodiscard]] Rect ScreenRect() const { return Placed().ScreenRect(); }
    [[nodiscard]] bool Contains(Vec2 screenPoint) const { return Placed().Contains(screenPoint); }
    /// Moves the pivot to a pixel, whatever the anchors.
    void SetScreenPosition(Vec2 screenPoint);

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position{0, 0};   ///< The anchored position: of the pivot, from its anchor.
    Vec2 extraSize{0, 0};  ///< Beyond the span of the anchors: the size itself when they coincide.
};

}  // namespace kv
