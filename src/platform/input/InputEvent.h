#pragma once

#include <cstdint>
#include <variant>

#include "platform/input/KeyCode.h"
#include "platform/math/Vector.h"

namespace kv {

/// A key or a mouse button went down or up.
struct KeyEvent {
    KeyCode key = KeyCode::None;
    bool down = true;
};

struct MouseMoveEvent {
    Vec2 position{0, 0};  ///< Pixels from the bottom left.
};

struct WheelEvent {
    Vec2 notches{0, 0};  ///< +y is away from the player.
};

struct FingerEvent {
    enum class Phase { Down, Move, Up };

    std::int64_t finger = 0;  ///< The same from Down to Up; not negative.
    Phase phase = Phase::Down;
    Vec2 position{0, 0};  ///< Pixels from the bottom left.
};

/// A reading of the accelerometer. The first one makes the device count as having one.
struct TiltEvent {
    Vec3 acceleration = kZero;
};

/// What the window manager does with the window: the player asks to close it, or it goes out of sight and back.
struct WindowEvent {
    enum class Kind { Close, Hidden, Shown };

    Kind kind = Kind::Close;
};

using InputEvent = std::variant<KeyEvent, MouseMoveEvent, WheelEvent, FingerEvent, TiltEvent, WindowEvent>;

}  // namespace kv
