/*
 * Turns pointer events into a tint on the object's graphic, and left clicks into a binding call.
 * Each handler updates the hover or press flag and then has Shade work out the tint afresh from
 * both.
 */
#include "platform/gui/Button.h"

#include "platform/gui/Graphic.h"
#include "platform/gui/Modifiers.h"
#include "platform/scene/Fields.h"

namespace kv {
namespace {

constexpr Color kHoverTint{0.94f, 0.96f, 0.98f, 1};
constexpr Color kPressTint{0.8f, 0.85f, 0.9f, 1};
constexpr float kDisabledAlpha = 0.45f;

}  // namespace

void PointerShade::OnDisable() {
    // A disabled object may miss the exit or release, and would otherwise come back still shaded.
    hovered = pressed = false;
    Shade();
}

void PointerShade::OnPointerEnter(PointerEvent&) {
    hovered = true;
    Shade();
}

void PointerShade::OnPointerExit(PointerEvent&) {
    hovered = false;
    Shade();
}

void PointerShade::OnPointerDown(PointerEvent& event) {
    pressed = event.IsLeft();
    Shade();
}

void PointerShade::OnPointerUp(PointerEvent&) {
    pressed = false;
    Shade();
}

void PointerShade::Shade() const {
    // A press outranks hovering; without a graphic nothing happens.
    if (auto* graphic = Object().Get<Graphic>()) graphic->tint = pressed ? kPressTint : hovered ? kHoverTint : kWhite;
}

void Button::Describe(Fields& fields) {
    fields("onclick", onclick);
}

void Button::OnPointerClick(PointerEvent& event) {
    if (event.IsLeft() && interactable) onclick();
}

void Button::SetInteractable(bool value) {
    interactable = value;
    // The Opacity component is added on first use if the object has none.
    auto* opacity = Object().Get<Opacity>();
    (opacity ? *opacity : Object().Add<Opacity>()).alpha = value ? 1 : kDisabledAlpha;
}

}  // namespace kv
