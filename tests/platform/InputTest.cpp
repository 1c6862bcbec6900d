/*
 * Feeds device events into the input queue and checks what each frame reports. A frame takes
 * events only up to the point where a press and its release would fall together, and leaves the
 * rest for later frames. So a test pushes events, begins a frame, looks at the state and begins
 * another. The mouse and the first finger share one state, and the touch list follows both.
 */
#include <gtest/gtest.h>

#include "platform/core/ProcessState.h"
#include "platform/input/Input.h"

namespace kv {
namespace {

using enum FingerEvent::Phase;

class InputTest : public testing::Test {
protected:
    // Input is static, so keys and queued events of an earlier test would otherwise still be
    // there.
    InputTest() { ResetProcessState(); }

    // Begins exactly one frame, however many events are given; what that frame can't take stays
    // queued.
    static void Feed(std::initializer_list<InputEvent> events) {
        for (const InputEvent& event : events) Input::Push(event);
        Input::BeginFrame();
    }
};

TEST_F(InputTest, AShortcutTypedWithinOneFrameIsSeenWhole) {
    // Spread over three frames: both presses, then both releases, then the second Z.
    Feed({KeyEvent{KeyCode::LeftControl}, KeyEvent{KeyCode::Z}, KeyEvent{KeyCode::LeftControl, false},
          KeyEvent{KeyCode::Z, false}, KeyEvent{KeyCode::Z}});
    EXPECT_TRUE(Input::WasPressed(KeyCode::Z) && Input::IsHeld(KeyCode::LeftControl));

    Input::BeginFrame();
    EXPECT_TRUE(Input::WasReleased(KeyCode::Z));
    EXPECT_FALSE(Input::AnyHeld() || Input::AnyPressed());

    Input::BeginFrame();
    EXPECT_EQ(Input::PressedKey(), KeyCode::Z);
    EXPECT_FALSE(Input::HasQueuedEvents());
}

TEST_F(InputTest, AFlickKeepsWhereItBeganAndWhereItEnded) {
    // The first frame stops at the press, so the position is still 10. The second drags to 90, and
    // the third takes the release. The move to 300 comes after the release and must not shift
    // where the flick ended.
    Feed({MouseMoveEvent{{10, 10}}, KeyEvent{KeyCode::MouseLeft}, MouseMoveEvent{{50, 10}}, MouseMoveEvent{{90, 10}},
          KeyEvent{KeyCode::MouseLeft, false}, MouseMoveEvent{{300, 10}}});
    EXPECT_TRUE(Input::WasPressed(MouseButton::Left));
    EXPECT_EQ(Input::MousePosition().x, 10);

    Input::BeginFrame();
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].position.x, 90);

    Input::BeginFrame();
    EXPECT_TRUE(Input::WasReleased(MouseButton::Left));
    EXPECT_TRUE(Input::Touches().empty());
    EXPECT_EQ(Input::MousePosition().x, 90);
}

TEST_F(InputTest, OnlyTheFirstFingerIsTheMouse) {
    Feed({FingerEvent{7, Down, {10, 20}}, FingerEvent{8, Down, {500, 20}}});
    // Finger 8 moves, but the mouse stays with finger 7 at (10, 20).
    Feed({FingerEvent{8, Move, {600, 20}}});
    EXPECT_EQ(Input::Touches().size(), 2u);
    EXPECT_EQ(Input::MousePosition(), Vec2(10, 20));
    EXPECT_TRUE(Input::IsHeld(MouseButton::Left));

    // Lifting the first finger releases the button, and the finger still down does not take its
    // place.
    Feed({FingerEvent{7, Up, {10, 20}}});
    EXPECT_FALSE(Input::IsHeld(MouseButton::Left));
    EXPECT_EQ(Input::Touches().size(), 1u);
}

TEST_F(InputTest, WithoutMultiTouchASecondFingerIsIgnored) {
    Input::SetMultiTouch(false);
    // The second finger's release has to be dropped along with its press, or it would let go of
    // the button that the first one holds.
    Feed({FingerEvent{1, Down, {10, 20}}, FingerEvent{2, Down, {500, 20}}, FingerEvent{2, Up, {500, 20}}});
    Input::BeginFrame();
    EXPECT_EQ(Input::Touches().size(), 1u);
    EXPECT_TRUE(Input::IsHeld(MouseButton::Left));
}

TEST_F(InputTest, AClosedWindowAsksOnceAndAHiddenOneStaysHiddenUntilShown) {
    using enum WindowEvent::Kind;
    EXPECT_TRUE(Input::IsWindowShown());
    Feed({WindowEvent{Hidden}, WindowEvent{Close}, KeyEvent{KeyCode::A}});
    EXPECT_TRUE(Input::WasCloseRequested() && Input::WasPressed(KeyCode::A));
    EXPECT_FALSE(Input::IsWindowShown());

    // A close request lasts a single frame, while being hidden lasts until a Shown event.
    Input::BeginFrame();
    EXPECT_FALSE(Input::WasCloseRequested() || Input::IsWindowShown());
    Feed({WindowEvent{Shown}});
    EXPECT_TRUE(Input::IsWindowShown());
}

TEST_F(InputTest, WhatTheDeviceNoLongerHoldsIsLetGoOnceTheQueueIsTaken) {
    Feed({MouseMoveEvent{{10, 10}}, KeyEvent{KeyCode::MouseLeft}, KeyEvent{KeyCode::A}, KeyEvent{KeyCode::C}});
    Feed({MouseMoveEvent{{90, 10}}});
    // These two are still queued when the release is asked for. B's press would leave it held
    // unless the release comes after the queue, and C is already on its way up.
    Input::Push(KeyEvent{KeyCode::B});
    Input::Push(KeyEvent{KeyCode::C, false});
    // Space was never pressed: being named as held must not press it.
    const KeyCode stillHeld[] = {KeyCode::A, KeyCode::Space};
    Input::ReleaseAllBut(stillHeld);

    for (int frame = 0; frame < 4; ++frame) Input::BeginFrame();
    EXPECT_FALSE(Input::HasQueuedEvents());
    EXPECT_TRUE(Input::IsHeld(KeyCode::A));
    EXPECT_FALSE(Input::IsHeld(KeyCode::B) || Input::IsHeld(KeyCode::C) || Input::IsHeld(KeyCode::Space));
    EXPECT_FALSE(Input::IsHeld(MouseButton::Left));
    EXPECT_TRUE(Input::Touches().empty());
    EXPECT_EQ(Input::MousePosition(), Vec2(90, 10));
}

TEST_F(InputTest, KeysKeepTheNumbersThatFilesStore) {
    // Stored files refer to keys by these numbers, so renumbering KeyCode would change what they
    // mean.
    const std::pair<const char*, int> keys[] = {{"w", 119},    {"Space", 32},      {"Delete", 127},     {"Up", 273},
                                                {"Left", 276}, {"left ctrl", 306}, {"Mouse Right", 324}};
    for (const auto& [name, code] : keys) EXPECT_EQ(KeyFromName(name), static_cast<KeyCode>(code)) << name;
    // Numbers outside the known keys must count as not held instead of reading past a table.
    for (const int unknown : {-5, 100000}) EXPECT_FALSE(Input::IsHeld(static_cast<KeyCode>(unknown)));
}

}  // namespace
}  // namespace kv
