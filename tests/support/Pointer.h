#pragma once

#include <string_view>

#include "platform/input/KeyCode.h"
#include "platform/math/Geometry.h"
#include "support/TestEngine.h"

namespace kv {

/// The mouse of a test. Every call runs the frames that its events need.
class Pointer {
public:
    explicit Pointer(TestEngine& engine) : engine(engine) {}

    /// The middle of a visible control; fails the test when there is none of that name or caption.
    [[nodiscard]] static Vec2 On(std::string_view control);

    void MoveTo(Vec2 pixel, int frames = 1);
    void Press(Vec2 pixel, KeyCode button = KeyCode::MouseLeft);
    void Release(KeyCode button = KeyCode::MouseLeft);
    void Tap(Vec2 pixel);
    /// Also waits until the next tap no longer counts as a double one.
    void Tap(std::string_view control);
    void Drag(Vec2 from, Vec2 to, int frames = 6);

private:
    TestEngine& engine;
};

}  // namespace kv
