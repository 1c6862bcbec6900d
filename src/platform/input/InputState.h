#pragma once

#include <bitset>
#include <deque>
#include <optional>
#include <vector>

#include "platform/input/Input.h"

namespace kv {

/// Turns the queue of events into one frame's state after another. The game reads it through Input.
class InputState {
public:
    using KeySet = std::bitset<kKeyCodeLimit>;

    /// What happened since the last frame.
    struct Changes {
        KeySet pressed;
        KeySet released;
        KeyCode firstPressed = KeyCode::None;
        Vec2 scroll{0, 0};
        bool pointerMoved = false;
        bool buttonChanged = false;
        bool fingerLanded = false;
        bool closeRequested = false;
    };

    void BeginFrame();
    /// Queues a release for each key that is held once the queue is taken and is not among `stillHeld`.
    void ReleaseAllBut(const KeySet& stillHeld);

    std::deque<InputEvent> queue;
    Changes changes;
    KeySet held;
    Vec2 mousePosition{0, 0};
    std::vector<Touch> touches;
    std::optional<Vec3> acceleration;
    bool multiTouch = true;
    bool windowShown = true;

private:
    /// The finger that the left mouse button stands for.
    static constexpr std::int64_t kMouseFinger = -1;

    // Each returns false, and changes nothing, when the event must wait for the next frame.
    bool Apply(const KeyEvent& event);
    bool Apply(const MouseMoveEvent& event);
    bool Apply(const WheelEvent& event);
    bool Apply(const FingerEvent& event);
    bool Apply(const TiltEvent& event);
    bool Apply(const WindowEvent& event);
    bool SetKey(KeyCode key, bool down);
    bool MovePointer(Vec2 position);
    bool Land(const Touch& touch);
    bool Slide(const Touch& touch);
    bool Lift(std::int64_t finger);

    [[nodiscard]] Touch* FindTouch(std::int64_t finger);
    /// What `held` will be once the queue's keys are taken. Fingers are left out: a release of the left button lets go
    /// of the mouse alone.
    [[nodiscard]] KeySet HeldOnceQueued() const;

    std::optional<std::int64_t> pointerFinger;  ///< The finger that holds the left mouse button.
};

}  // namespace kv
