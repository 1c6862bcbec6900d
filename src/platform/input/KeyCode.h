#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace kv {

/// A key or a mouse button. The numbers are stored in the key-binding file; a printing key is its unshifted ASCII code.
enum class KeyCode : std::int32_t {
    // clang-format off
    None = 0, Backspace = 8, Tab = 9, Return = 13, Pause = 19, Escape = 27, Space = 32,
    Quote = 39, Comma = 44, Minus, Period, Slash,
    Digit0 = 48, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Semicolon = 59, Equals = 61, LeftBracket = 91, Backslash, RightBracket, BackQuote = 96,
    A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Delete = 127,
    Keypad0 = 256, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    KeypadPeriod, KeypadDivide, KeypadMultiply, KeypadMinus, KeypadPlus, KeypadEnter,
    Up = 273, Down, Right, Left, Insert, Home, End, PageUp, PageDown,
    F1 = 282, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    CapsLock = 301, RightShift = 303, LeftShift, RightControl, LeftControl, RightAlt, LeftAlt,
    MouseLeft = 323, MouseRight, MouseMiddle, MouseBack, MouseForward,
    // clang-format on
};

/// One more than the highest code.
inline constexpr int kKeyCodeLimit = static_cast<int>(KeyCode::MouseForward) + 1;

[[nodiscard]] constexpr bool IsMouseButton(KeyCode key) {
    return key >= KeyCode::MouseLeft && key <= KeyCode::MouseForward;
}

/// Every key that can be pressed, by rising code.
[[nodiscard]] std::span<const KeyCode> AllKeys();
/// As a player reads it: "W", "Left Ctrl", "Up", "Mouse Right"; "None" for a number that is no key.
[[nodiscard]] std::string_view KeyName(KeyCode key);
/// The inverse of KeyName, in any letter case.
[[nodiscard]] std::optional<KeyCode> KeyFromName(std::string_view name);

}  // namespace kv
