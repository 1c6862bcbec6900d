#pragma once

#include <vector>

#include "platform/gui/events/Raycaster.h"
#include "platform/scene/SceneObject.h"

namespace kv {

enum class PointerButton { Left, Right, Middle };

/// The record of one button of the pointer, kept from frame to frame. Positions are pixels.
struct PointerEvent {
    PointerButton button = PointerButton::Left;
    Vec2 position{0, 0};
    Vec2 delta{0, 0};  ///< Since the last frame.
    Vec2 pressPosition{0, 0};
    Vec2 scrollDelta{0, 0};  ///< Wheel notches; y is positive away from the player.
    int clickCount = 0;
    float clickTime = 0;  ///< Unscaled.

    RaycastResult currentRaycast;
    RaycastResult pressRaycast;
    Handle<SceneObject> hovered;               ///< The object under the pointer.
    std::vector<Handle<SceneObject>> entered;  ///< It and the objects above it, which have all had an enter event.
    Handle<SceneObject> pressed;               ///< The object that took the press.
    Handle<SceneObject> lastPressed;
    Handle<SceneObject> rawPressed;  ///< The object that was under the press.
    Handle<SceneObject> dragged;     ///< Gets the drag events; a handler may hand the drag on by setting it.

    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;

    [[nodiscard]] bool IsLeft() const { return button == PointerButton::Left; }
    [[nodiscard]] bool IsMoving() const { return SqrLength(delta) > 0; }
};

/// What the keyboard sends to the selected object.
struct NavigationEvent {
    Vec2 direction{0, 0};  ///< Of a move: one step along one axis.
    bool used = false;     ///< Set by a handler, to keep the later events of the frame from being sent.
};

}  // namespace kv
