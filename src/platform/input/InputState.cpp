/*
 * Applies queued events in order until one would hide an earlier change of the same frame; that
 * one and those behind it wait for the next frame. Keys go through SetKey and the pointer through
 * MovePointer, while the left mouse button and the fingers share Land, Slide and Lift, so that
 * each can stand in for the other. `changes` is both the report to the game and the record of what
 * makes an event wait.
 */
#include "platform/input/InputState.h"

#include <algorithm>

namespace kv {
namespace {

/// A key event may carry any number.
bool IsKey(KeyCode key) {
    return key > KeyCode::None && static_cast<int>(key) < kKeyCodeLimit;
}

}  // namespace

void InputState::BeginFrame() {
    // Must come before the first event: a press left over from the last frame would keep its own
    // release waiting forever.
    changes = {};
    const auto apply = [this](const auto& event) { return Apply(event); };
    while (!queue.empty() && std::visit(apply, queue.front())) queue.pop_front();
}

void InputState::ReleaseAllBut(const KeySet& stillHeld) {
    // Counting the queue avoids a second release for a key whose release already waits, and
    // catches a key whose press still waits.
    const KeySet released = HeldOnceQueued() & ~stillHeld;
    for (std::size_t bit = 0; bit < released.size(); ++bit) {
        if (released[bit]) queue.emplace_back(KeyEvent{static_cast<KeyCode>(bit), false});
    }
}

bool InputState::Apply(const KeyEvent& event) {
    // True drops the event; false would leave it at the front and block the queue for good.
    if (!IsKey(event.key)) return true;
    if (event.key != KeyCode::MouseLeft) return SetKey(event.key, event.down);
    return event.down ? Land({kMouseFinger, mousePosition}) : Lift(kMouseFinger);
}

bool InputState::Apply(const MouseMoveEvent& event) {
    if (FindTouch(kMouseFinger)) return Slide({kMouseFinger, event.position});
    // While a finger holds the pointer, mouse moves are dropped.
    return pointerFinger.has_value() || MovePointer(event.position);
}

bool InputState::Apply(const WheelEvent& event) {
    changes.scroll += event.notches;
    return true;
}

bool InputState::Apply(const FingerEvent& event) {
    const Touch touch{event.finger, event.position};
    if (event.phase == FingerEvent::Phase::Down) return Land(touch);
    // When the pointer's finger lifts at a new place, the slide is applied at once but the lift
    // waits, as the pointer has moved. Next frame the same slide changes nothing and the lift goes
    // through.
    return Slide(touch) && (event.phase == FingerEvent::Phase::Move || Lift(event.finger));
}

bool InputState::Apply(const TiltEvent& event) {
    acceleration = event.acceleration;
    return true;
}

bool InputState::Apply(const WindowEvent& event) {
    // Or-ed in, so that a later Hidden or Shown in the same frame does not wipe out the request.
    changes.closeRequested |= event.kind == WindowEvent::Kind::Close;
    if (event.kind != WindowEvent::Kind::Close) windowShown = event.kind == WindowEvent::Kind::Shown;
    return true;
}

bool InputState::SetKey(KeyCode key, bool down) {
    const auto bit = static_cast<std::size_t>(key);
    // A repeated press of a held key is taken without counting as a new press.
    if (held[bit] == down) return true;
    // A release waits behind any press, so that a modifier is still held in the frame that sees its key.
    if (down ? changes.released[bit] : changes.pressed.any()) return false;
    // A drag must reach its end before it is let go.
    if (IsMouseButton(key) && !down && changes.pointerMoved) return false;

    held[bit] = down;
    (down ? changes.pressed : changes.released).set(bit);
    if (down && changes.firstPressed == KeyCode::None) changes.firstPressed = key;
    changes.buttonChanged |= IsMouseButton(key);
    return true;
}

bool InputState::MovePointer(Vec2 position) {
    // Tested before buttonChanged, so an event at the pointer's present place never waits for a
    // move it does not need.
    if (position == mousePosition) return true;
    if (changes.buttonChanged) return false;
    mousePosition = position;
    changes.pointerMoved = true;
    return true;
}

bool InputState::Land(const Touch& touch) {
    // A finger ignored here is never listed, so its later moves and its lift find no touch and are
    // dropped too.
    if (FindTouch(touch.finger) || (!multiTouch && !touches.empty())) return true;
    if (!pointerFinger) {
        // The move goes first: SetKey sets buttonChanged, which would make the move wait.
        if (!MovePointer(touch.position) || !SetKey(KeyCode::MouseLeft, true)) return false;
        pointerFinger = touch.finger;
    }
    touches.push_back(touch);
    changes.fingerLanded = true;
    return true;
}

bool InputState::Slide(const Touch& touch) {
    Touch* known = FindTouch(touch.finger);
    if (!known) return true;
    // Leaves before the touch is changed, so that the touch and the mouse move in the same frame.
    if (pointerFinger == touch.finger && !MovePointer(touch.position)) return false;
    known->position = touch.position;
    return true;
}

bool InputState::Lift(std::int64_t finger) {
    if (!FindTouch(finger)) return true;
    // A tap thus stays in the list of touches for at least one frame.
    if (changes.fingerLanded) return false;
    if (pointerFinger == finger) {
        if (!SetKey(KeyCode::MouseLeft, false)) return false;
        pointerFinger.reset();
    }
    std::erase_if(touches, [&](const Touch& touch) { return touch.finger == finger; });
    return true;
}

InputState::KeySet InputState::HeldOnceQueued() const {
    KeySet keys = held;
    for (const InputEvent& event : queue) {
        const auto* key = std::get_if<KeyEvent>(&event);
        // The last event for a key wins: a press and then a release leave its bit clear.
        if (key && IsKey(key->key)) keys.set(static_cast<std::size_t>(key->key), key->down);
    }
    return keys;
}

Touch* InputState::FindTouch(std::int64_t finger) {
    const auto found = std::ranges::find(touches, finger, &Touch::finger);
    return found != touches.end() ? &*found : nullptr;
}

}  // namespace kv
