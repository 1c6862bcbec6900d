/*
 * Answers the game's questions from one shared InputState and puts new events on that state's
 * queue. Push and ReleaseAllBut only add to the queue; keys, pointer and touches change when
 * BeginFrame takes events off it, so answers stay the same between two frames. Mouse buttons are
 * turned into key codes and named axes into pairs of key codes, so all of them end in the same bit
 * sets.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <array>

#include "platform/core/ProcessState.h"
#include "platform/device/Application.h"
#include "platform/input/InputState.h"

namespace kv::Input {
namespace {

constexpr float kWheelAxisPerNotch = 0.1f;

/// A named axis or button.
struct KeyPair {
    std::string_view name;
    KeyCode negative;
    KeyCode positive;
};

constexpr auto kKeyPairs = std::to_array<KeyPair>({
    {"Horizontal", KeyCode::Left, KeyCode::Right},
    {"Vertical", KeyCode::Down, KeyCode::Up},
    {"MoveHorizontal", KeyCode::Keypad4, KeyCode::Keypad6},
    {"MoveVertical", KeyCode::Keypad2, KeyCode::Keypad8},
    {"Submit", KeyCode::KeypadEnter, KeyCode::Return},
    {"Cancel", KeyCode::None, KeyCode::Escape},
});

ProcessState<InputState> state;

/// A binding read from a file may hold any number.
bool Contains(const InputState::KeySet& keys, KeyCode key) {
    // A negative code becomes a huge unsigned number, so the one comparison below turns away both
    // ends: -1 as well as 328, the first code past the set.
    const auto bit = static_cast<std::size_t>(key);
    return bit < keys.size() && keys[bit];
}

KeyCode KeyOf(MouseButton button) {
    // Needs MouseButton and KeyCode to list left, right and middle in the same order: Right is 1,
    // and 323 + 1 is MouseRight.
    return static_cast<KeyCode>(static_cast<int>(KeyCode::MouseLeft) + static_cast<int>(button));
}

KeyPair KeysOf(std::string_view name) {
    const auto* found = std::ranges::find(kKeyPairs, name, &KeyPair::name);
    // An unknown name gives None for both keys. InputState sets no bit for None, so Axis then
    // yields 0 and WasButtonPressed false.
    return found != kKeyPairs.end() ? *found : KeyPair{};
}

}  // namespace

bool IsHeld(KeyCode key) {
    return Contains(state->held, key);
}

bool WasPressed(KeyCode key) {
    return Contains(state->changes.pressed, key);
}

bool WasReleased(KeyCode key) {
    return Contains(state->changes.released, key);
}

bool AnyHeld() {
    return state->held.any();
}

bool AnyPressed() {
    return state->changes.pressed.any();
}

KeyCode PressedKey() {
    return state->changes.firstPressed;
}

bool IsHeld(MouseButton button) {
    return IsHeld(KeyOf(button));
}

bool WasPressed(MouseButton button) {
    return WasPressed(KeyOf(button));
}

bool WasReleased(MouseButton button) {
    return WasReleased(KeyOf(button));
}

Vec2 MousePosition() {
    return state->mousePosition;
}

Vec2 ScrollDelta() {
    return state->changes.scroll;
}

bool HasMouse() {
    return !Device::IsMobile();
}

float Axis(std::string_view name) {
    if (name == "Mouse ScrollWheel") return ScrollDelta().y * kWheelAxisPerNotch;
    const KeyPair keys = KeysOf(name);
    // Both keys held cancel out: 1 - 1 = 0.
    return static_cast<float>(IsHeld(keys.positive)) - static_cast<float>(IsHeld(keys.negative));
}

bool WasButtonPressed(std::string_view name) {
    const KeyPair keys = KeysOf(name);
    return WasPressed(keys.positive) || WasPressed(keys.negative);
}

std::span<const Touch> Touches() {
    // A view of the live list, which BeginFrame may grow or shrink: do not keep it past the frame.
    return state->touches;
}

void SetMultiTouch(bool enabled) {
    // Fingers already down stay down; the switch is looked at when a finger lands.
    state->multiTouch = enabled;
}

bool IsMultiTouch() {
    return state->multiTouch;
}

bool HasAccelerometer() {
    return state->acceleration.has_value();
}

Vec3 Acceleration() {
    return state->acceleration.value_or(kZero);
}

bool WasCloseRequested() {
    return state->changes.closeRequested;
}

bool IsWindowShown() {
    return state->windowShown;
}

void Push(const InputEvent& event) {
    state->queue.push_back(event);
}

bool HasQueuedEvents() {
    return !state->queue.empty();
}

void ReleaseAllBut(std::span<const KeyCode> stillHeld) {
    InputState::KeySet keys;
    for (const KeyCode key : stillHeld) {
        const auto bit = static_cast<std::size_t>(key);
        // Bits outside the set are skipped because bitset::set throws for them.
        if (bit < keys.size()) keys.set(bit);
    }
    state->ReleaseAllBut(keys);
}

void BeginFrame() {
    state->BeginFrame();
}

}  // namespace kv::Input
