/*
 * Fires the bound click on a press and then about every 0.7 seconds while the left button stays
 * down. Release forgets the last firing, so a new press need not wait out the interval of the old
 * one.
 */
#include "ui/career/NextButton2D.h"

#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/scene/Fields.h"

namespace kv {
namespace {

constexpr float kRepeatSeconds = 0.7f;

}  // namespace

void NextButton2D::Describe(Fields& fields) {
    fields("onClick", onClick);
}

void NextButton2D::OnPointerDown(PointerEvent&) {
    hold = true;
    FireIfDue();
}

void NextButton2D::Update() {
    hold = hold && Input::IsHeld(MouseButton::Left);
    if (hold) FireIfDue();
}

void NextButton2D::FireIfDue() {
    if (Time::SinceSceneLoad() - last <= kRepeatSeconds) return;
    last = Time::SinceSceneLoad();
    onClick();
}

void NextButton2D::Release() {
    hold = false;
    last = 0;
}

}  // namespace kv
