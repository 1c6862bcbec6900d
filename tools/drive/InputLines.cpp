/*
 * Turns script lines into mouse, key, wheel, touch and tilt events. The handlers read their words
 * and pass each event to Driver::Send, which runs frames until the queue is empty, so a press has
 * left the queue before its release is sent. Nothing is remembered here between lines: Move and
 * Finger ask Input where the pointer and the touches are.
 */
#include <algorithm>

#include "drive/Driver.h"
#include "drive/Target.h"
#include "drive/Vocabulary.h"
#include "platform/input/Input.h"

namespace kv::drive {
namespace {

/// Longer than a double click and than the input locks that a tap starts, so that the next tap is one of its own.
constexpr float kPauseAfterTap = 0.35f;
constexpr float kDefaultMoveSeconds = 0.3f;

void Press(Driver& driver, Arguments& words) {
    // The pointer moves first, so that the button goes down on the target. It stays down until a
    // release, which makes a drag of press, move and release.
    driver.Send(MouseMoveEvent{ReadTarget(words)});
    driver.Send(KeyEvent{KeyCode::MouseLeft, true});
}

void Release(Driver& driver, Arguments&) {
    driver.Send(KeyEvent{KeyCode::MouseLeft, false});
}

void Tap(Driver& driver, Arguments& words) {
    Press(driver, words);
    Release(driver, words);
    driver.RunFor(kPauseAfterTap);
}

void Move(Driver& driver, Arguments& words) {
    const Vec2 from = Input::MousePosition();
    const Vec2 to = ReadTarget(words);
    // The target's words are taken by now, so any word left is the duration. At 60 frames a second
    // the default makes 18 steps; at least one step is made, so that even a duration of 0 reaches
    // the target.
    const int frames = std::max(driver.FramesIn(words.IsEmpty() ? kDefaultMoveSeconds : words.Number()), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        driver.Send(MouseMoveEvent{Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames))});
    }
}

void Key(Driver& driver, Arguments& words) {
    // The last word is taken off before Rest reads the key's name, which may thus have several
    // words. With neither "down" nor "up", the key is pressed and released.
    const bool downOnly = words.TakeLast("down");
    const bool upOnly = !downOnly && words.TakeLast("up");
    const std::string name = words.Rest();
    const std::optional<KeyCode> key = KeyFromName(name);
    if (!key) throw ScriptError("no key is named \"" + name + '"');
    if (!upOnly) driver.Send(KeyEvent{*key, true});
    if (!downOnly) driver.Send(KeyEvent{*key, false});
}

void Scroll(Driver& driver, Arguments& words) {
    const int notches = words.Integer();
    // One event for each notch: -3 sends three events of -1, and 0 sends none.
    for (int i = 0; i < std::abs(notches); ++i) driver.Send(WheelEvent{{0, notches > 0 ? 1 : -1}});
}

void Finger(Driver& driver, Arguments& words) {
    using enum FingerEvent::Phase;
    const int finger = words.Integer();
    const std::span<const Touch> touches = Input::Touches();
    const auto touch = std::ranges::find(touches, finger, &Touch::finger);
    const bool isDown = touch != touches.end();
    if (!words.Take("up")) {
        // Move is the touch phase here, not the handler above. A finger that is not yet down
        // starts a touch; one that is down moves.
        driver.Send(FingerEvent{finger, isDown ? Move : Down, ReadTarget(words)});
    } else if (isDown) {
        // Lifts the finger where it last was; for a finger that is not down, "up" does nothing.
        driver.Send(FingerEvent{finger, Up, touch->position});
    }
}

const Line press("press", Press);
const Line release("release", Release);
const Line tap("tap", Tap);
const Line move("move", Move);
const Line key("key", Key);
const Line scroll("scroll", Scroll);
const Line finger("finger", Finger);
const Line tilt("tilt", [](Driver& driver, Arguments& words) { driver.Send(TiltEvent{{words.Number(), 0, 0}}); });

}  // namespace
}  // namespace kv::drive
