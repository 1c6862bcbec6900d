/*
 * Flips a state by click or by call and shows it by activating one of two objects. Both routes
 * meet in SetOn, which clears the group's previous choice, stores the state, shows it and then
 * notifies. A click cannot switch off the toggle that is on in a group, but SetOn(false) can.
 */
#include "platform/gui/Toggle.h"

#include "platform/scene/Fields.h"

namespace kv {

Toggle* ToggleGroup::Chosen() const {
    for (Toggle* toggle : Object().GetAllBelow<Toggle>()) {
        if (toggle->IsOn()) return toggle;
    }
    return nullptr;
}

void Toggle::Describe(Fields& fields) {
    fields("on", on);
    fields("onchange", onchange);
    fields("whenOn", whenOn);
    fields("whenOff", whenOff);
}

void Toggle::OnPointerClick(PointerEvent& event) {
    const bool heldByGroup = on && Object().GetAbove<ToggleGroup>();
    if (event.IsLeft() && !heldByGroup) SetOn(!on);
}

void Toggle::SetOn(bool value) {
    if (on == value) return;
    if (const ToggleGroup* group = value ? Object().GetAbove<ToggleGroup>() : nullptr) {
        // This toggle is still off here, so Chosen cannot return it. The previous one raises its
        // onchange with 0 before this one raises 1.
        if (Toggle* previous = group->Chosen()) previous->SetOn(false);
    }
    on = value;
    ShowState();
    onchange(on ? 1 : 0);
}

void Toggle::ShowState() const {
    if (whenOn) whenOn->SetActive(on);
    if (whenOff) whenOff->SetActive(!on);
}

}  // namespace kv
