/*
 * Gathers keys and touches into one set of controls, which HelicopterController reads in its
 * physics steps. Each Update starts afresh from the keys, then lets the touches add button presses
 * and replace the two axes. The pad's pointer events write to the same controls between updates.
 */
#include "vehicles/LiveCanvas.h"

#include "editor/InputManager.h"
#include "editor/Keymap.h"
#include "platform/core/Published.h"
#include "platform/gui/UiRect.h"
#include "platform/input/Input.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Template.h"
#include "vehicles/VehicleTest.h"

namespace kv {
namespace {

constexpr float kForwardDeadZone = 0.15f;
// Parts of a unit direction: a touch within about 20 degrees of straight ahead does not steer
// sideways, while one within about 9 degrees of straight sideways does not push forward.
constexpr float kSidewaysDeadZone = 0.35f;

/// Swells a part of a direction, so that a diagonal gives nearly all of both axes.
float Shaped(float part, float deadZone) {
    const float size = std::abs(part);
    // A diagonal has parts of about 0.71, which become 0.71 + 0.29 * 0.71, or about 0.91. A full 1
    // stays 1, so the result keeps within the range of the axes.
    return size <= deadZone ? 0 : std::copysign(size + (1 - size) * size, part);
}

}  // namespace

LiveCanvas* LiveCanvas::Instance() {
    return Published<LiveCanvas>::Get();
}

void LiveCanvas::SetActive(bool active) {
    // Hiding an overlay that was never shown makes nothing. A new one publishes itself in
    // OnCreate, which is why Instance is asked again below.
    if (Instance() == nullptr && active) Instantiate("Buildscene/LiveCanvas");
    LiveCanvas* overlay = Instance();
    if (overlay == nullptr) return;
    overlay->Object().SetActive(active);
    const bool flying = InputManager::State() == InputManager::SceneType::Helicopter;
    for (SceneObject* control : overlay->helicops) control->SetActive(flying);
    for (SceneObject* control : overlay->cars) control->SetActive(!flying);
}

void LiveCanvas::Describe(Fields& fields) {
    fields("helicops", helicops);
    fields("cars", cars);
    fields.Required("dpad", dpad);
    fields.Required("jump", jump);
    fields.Required("shift", shift);
    fields.Required("turnL", turnL);
    fields.Required("turnR", turnR);
    fields.Action("OnExitClicked", [] { VehicleTest::ReturnBuildMode(); });
}

void LiveCanvas::OnCreate() {
    Published<LiveCanvas>::Set(*this);
}

void LiveCanvas::Update() {
    ReadKeys();
    for (const Touch& touch : Input::Touches()) ReadTouch(touch.position);
}

void LiveCanvas::ReadKeys() {
    const Keymap& keys = Keymap::Current();
    // The turn keys count only while the shift control is active, the same condition that
    // ReadTouch puts on its buttons.
    const bool turns = shift->Object().IsActive();
    controls = {.jumping = Input::IsHeld(keys.space),
                .downing = Input::IsHeld(keys.landing),
                .turnLeft = turns && Input::IsHeld(keys.leftArrow),
                .turnRight = turns && Input::IsHeld(keys.rightArrow),
                .WSKeyDown = keys.GetWSKey(),
                .ADKeyDown = keys.GetADKeyDown()};
}

void LiveCanvas::ReadTouch(Vec2 position) {
    // Or-ing keeps what a key or another finger already holds; a touch elsewhere must not release
    // it.
    controls.jumping |= jump->Contains(position);
    if (shift->Object().IsActive()) {
        controls.downing |= shift->Contains(position);
        controls.turnLeft |= turnL->Contains(position);
        controls.turnRight |= turnR->Contains(position);
    }
    dpad->Offer(position);
}

void LiveDPAD::OnPointerDown(PointerEvent& event) {
    Offer(event.position);
}

void LiveDPAD::OnDrag(PointerEvent& event) {
    Offer(event.position);
}

void LiveDPAD::OnPointerUp(PointerEvent& /*event*/) {
    // Clears both axes at once, without waiting for the next Update.
    if (LiveCanvas* overlay = LiveCanvas::Instance()) overlay->controls.WSKeyDown = overlay->controls.ADKeyDown = 0;
}

void LiveDPAD::Offer(Vec2 screenPoint) const {
    const Rect pad = UiRect::Of(Object()).ScreenRect();
    LiveCanvas* overlay = LiveCanvas::Instance();
    // A point off the pad leaves the axes as they were, so ReadTouch can offer it every touch.
    if (overlay == nullptr || !pad.Contains(screenPoint)) return;
    // Only the direction counts: a touch near the centre steers as hard as one at the rim.
    const Vec2 direction = Normalized(screenPoint - pad.Center());
    overlay->controls.WSKeyDown = Shaped(direction.y, kForwardDeadZone);
    overlay->controls.ADKeyDown = Shaped(direction.x, kSidewaysDeadZone);
}

void LiveButton::Describe(Fields& fields) {
    fields("onDown", onDown);
    fields("onUp", onUp);
}

}  // namespace kv
