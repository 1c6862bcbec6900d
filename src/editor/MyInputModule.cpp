/*
 * Turns axes and buttons into navigation events for the selected control and leaves the pointer to
 * the base class. The selected control gets its update event first; a move is tried only if that
 * goes unused, and submit and cancel only if the move does too. SendMove keeps the time, direction
 * and count of past moves to pace the repeats.
 */
#include "editor/MyInputModule.h"

#include <utility>

#include "platform/core/Published.h"
#include "platform/core/Time.h"
#include "platform/gui/events/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/scene/Fields.h"

namespace kv {
namespace {

constexpr float kMoveDeadZone = 0.6f;

float RawAxis(const std::string& name) {
    const float value = Input::Axis(name);
    // On the frame of a press the axis may still be close to 0; its sign gives a full step, which
    // passes the dead zone.
    return Input::WasButtonPressed(name) ? glm::sign(value) : value;
}

/// One step along the stronger axis.
Vec2 StepOf(Vec2 move) {
    // A tie goes to the vertical axis: (0.7, 0.7) becomes (0, 1).
    return std::abs(move.x) > std::abs(move.y) ? Vec2(glm::sign(move.x), 0) : Vec2(0, glm::sign(move.y));
}

}  // namespace

void MyInputModule::Describe(Fields& fields) {
    MyPointerInputModule::Describe(fields);
    fields("horizontalAxis", horizontalAxis);
    fields("verticalAxis", verticalAxis);
    fields("submitButton", submitButton);
    fields("cancelButton", cancelButton);
    fields("inputActionsPerSecond", inputActionsPerSecond);
    fields("repeatDelay", repeatDelay);
    fields("forceModuleActive", forceModuleActive);
}

void MyInputModule::OnCreate() {
    Published<MyInputModule>::Set(*this);
}

void MyInputModule::UpdateModule() {
    lastMousePosition = std::exchange(mousePosition, Input::MousePosition());
}

bool MyInputModule::IsModuleSupported() const {
    return forceModuleActive || Input::HasMouse();
}

bool MyInputModule::ShouldActivateModule() const {
    return MyPointerInputModule::ShouldActivateModule() &&
           (forceModuleActive || Input::WasButtonPressed(cancelButton) || SqrLength(RawMoveVector()) > 0 ||
            mousePosition != lastMousePosition || Input::WasPressed(MouseButton::Left));
}

void MyInputModule::ActivateModule() {
    // Equal positions keep mouse travel from before the activation from counting as movement.
    lastMousePosition = mousePosition = Input::MousePosition();
    if (EventSystem::Selected() == nullptr) EventSystem::Select(firstSelected);
}

void MyInputModule::Process() {
    Navigate();
    ProcessMouseEvent();
}

void MyInputModule::Navigate() {
    NavigationEvent event;
    EventSystem::Send(EventSystem::Selected(), &ISelect::OnUpdateSelected, event);
    if (event.used || !sendNavigationEvents || SendMove()) return;
    if (Input::WasButtonPressed(submitButton)) EventSystem::Send(EventSystem::Selected(), &ISubmit::OnSubmit, event);
    // Checked apart from submit, so both can go out in one frame; the selection is read again in
    // case the submit handler changed it.
    if (Input::WasButtonPressed(cancelButton)) EventSystem::Send(EventSystem::Selected(), &ICancel::OnCancel, event);
}

Vec2 MyInputModule::RawMoveVector() const {
    return {RawAxis(horizontalAxis), RawAxis(verticalAxis)};
}

bool MyInputModule::SendMove() {
    const Vec2 move = RawMoveVector();
    if (Length(move) < kMoveDeadZone) {
        consecutiveMoves = 0;
        return false;
    }
    const bool sameWay = Dot(move, lastMoveVector) > 0;
    // With the defaults a held direction moves at once, again after 0.5 seconds, then about every
    // 0.1. A turn of 90 degrees or more is not the same way and gets the short pause.
    const float pause = sameWay && consecutiveMoves == 1 ? repeatDelay : 1 / inputActionsPerSecond;
    const bool justPressed = Input::WasButtonPressed(horizontalAxis) || Input::WasButtonPressed(verticalAxis);
    // A fresh press skips the pause, so quick taps are not lost.
    if (!justPressed && Time::Unscaled() - lastMoveTime <= pause) return false;

    NavigationEvent event{StepOf(move)};
    EventSystem::Send(EventSystem::Selected(), &IMove::OnMove, event);
    consecutiveMoves = sameWay ? consecutiveMoves + 1 : 1;
    lastMoveTime = Time::Unscaled();
    lastMoveVector = move;
    return event.used;
}

}  // namespace kv
