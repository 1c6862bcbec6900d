#pragma once

#include <span>
#include <string_view>

#include "platform/input/InputEvent.h"

namespace kv {

enum class MouseButton { Left, Right, Middle };

/// A finger on the screen.
struct Touch {
    std::int64_t finger = 0;
    Vec2 position{0, 0};
};

/// What the player does, as it stands for the whole frame. "Pressed" and "released" mean since the last frame.
namespace Input {

[[nodiscard]] bool IsHeld(KeyCode key);
[[nodiscard]] bool WasPressed(KeyCode key);
[[nodiscard]] bool WasReleased(KeyCode key);
/// Mouse buttons count as keys.
[[nodiscard]] bool AnyHeld();
[[nodiscard]] bool AnyPressed();
/// The first key pressed this frame; None when there is none.
[[nodiscard]] KeyCode PressedKey();

/// The first finger on the screen moves the mouse and holds its left button.
[[nodiscard]] bool IsHeld(MouseButton button);
[[nodiscard]] bool WasPressed(MouseButton button);
[[nodiscard]] bool WasReleased(MouseButton button);
/// Pixels from the bottom left; may lie outside the screen during a drag.
[[nodiscard]] Vec2 MousePosition();
/// Notches turned this frame; +y is away from the player.
[[nodiscard]] Vec2 ScrollDelta();
[[nodiscard]] bool HasMouse();

/// -1, 0 or 1 for "Horizontal" and "Vertical" (the arrows) and "MoveHorizontal" and "MoveVertical" (the keypad's
/// arrows); 0.1 a notch for "Mouse ScrollWheel"; 0 for any other name.
[[nodiscard]] float Axis(std::string_view name);
/// "Submit", "Cancel", or either key of an axis.
[[nodiscard]] bool WasButtonPressed(std::string_view name);

/// The fingers that are down, oldest first. The held left mouse button is one.
[[nodiscard]] std::span<const Touch> Touches();
/// While off, every finger but the first is ignored. On at start.
void SetMultiTouch(bool enabled);
[[nodiscard]] bool IsMultiTouch();

[[nodiscard]] bool HasAccelerometer();
/// In g, along the screen's axes; x is positive while the right edge is the lower one.
[[nodiscard]] Vec3 Acceleration();

/// The player asked this frame to close the window.
[[nodiscard]] bool WasCloseRequested();
/// False while the window is minimised or otherwise out of sight.
[[nodiscard]] bool IsWindowShown();

/// Queues an event: the one way in, for the window, for scripts and for tests. Events that would hide each other within
/// one frame (a press and its release, a button and a move) are spread over as many frames as they need.
void Push(const InputEvent& event);
[[nodiscard]] bool HasQueuedEvents();
/// Queues the release of every key and button that the game holds, once the queue is taken, but those that the device
/// reports still held: for a release that the window missed, as one let go while it was out of sight.
void ReleaseAllBut(std::span<const KeyCode> stillHeld);

/// Called by the engine: takes this frame's events off the queue.
void BeginFrame();

}  // namespace Input
}  // namespace kv
