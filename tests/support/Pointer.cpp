/*
 * Feeds mouse events to the engine and runs a frame after each, so that the game sees every step
 * separately. Tap and Drag are made of Press, MoveTo and Release.
 */
#include "support/Pointer.h"

#include <gtest/gtest.h>

#include "platform/gui/Gui.h"
#include "platform/input/Input.h"

namespace kv {

Vec2 Pointer::On(std::string_view control) {
    const std::optional<Rect> rect = Gui::FindControl(control);
    EXPECT_TRUE(rect) << control << " is not on the screen";
    // EXPECT_TRUE does not stop the test, so a missing control still needs some point to return.
    return rect.value_or(Rect()).Center();
}

void Pointer::MoveTo(Vec2 pixel, int frames) {
    const Vec2 start = Input::MousePosition();
    for (int frame = 1; frame <= frames; ++frame) {
        // Even steps that end exactly on the pixel: from 0 to 60 in 6 frames gives 10, 20 and so
        // on up to 60.
        Input::Push(MouseMoveEvent{glm::mix(start, pixel, static_cast<float>(frame) / static_cast<float>(frames))});
        engine.RunFrames(1);
    }
}

void Pointer::Press(Vec2 pixel, KeyCode button) {
    MoveTo(pixel);
    Input::Push(KeyEvent{button, true});
    engine.RunFrames(1);
}

void Pointer::Release(KeyCode button) {
    Input::Push(KeyEvent{button, false});
    engine.RunFrames(1);
}

void Pointer::Tap(Vec2 pixel) {
    Press(pixel);
    Release();
}

void Pointer::Tap(std::string_view control) {
    Tap(On(control));
    engine.RunFor(0.35);
}

void Pointer::Drag(Vec2 from, Vec2 to, int frames) {
    Press(from);
    MoveTo(to, frames);
    Release();
}

}  // namespace kv
