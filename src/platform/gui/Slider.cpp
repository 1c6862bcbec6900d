/*
 * Maps a pointer position or an arrow step to a value, which passes through one setter that clamps
 * it, moves the knob and fill, and then notifies.
 */
#include "platform/gui/Slider.h"

#include "platform/scene/Fields.h"

namespace kv {
namespace {

constexpr float kKeyStep = 0.1f;  ///< Of the whole range.

}  // namespace

void Slider::Describe(Fields& fields) {
    fields("min", min);
    fields("max", max);
    fields("value", value);
    fields("onchange", onchange);
    fields("fill", fill);
    fields.Required("knob", knob);
}

void Slider::OnPointerDown(PointerEvent& event) {
    OnDrag(event);
}

void Slider::OnDrag(PointerEvent& event) {
    if (!event.IsLeft() || !knob) return;
    const Placement track = Placement::Of(*knob->Object().Parent());
    // A track of no width would divide by zero. At 200 wide with its left edge at -100, a local x
    // of 50 gives a share of 0.75.
    if (track.rect.width > 0)
        SetValue(Lerp(min, max, (track.ToLocal(event.position).x - track.rect.x) / track.rect.width));
}

void Slider::OnMove(NavigationEvent& event) {
    SetValue(value + event.direction.x * kKeyStep * (max - min));
}

void Slider::SetValue(float newValue) {
    // NaN would fail the equality test below and be stored, so it becomes the minimum.
    newValue = std::isnan(newValue) ? min : Clamp(newValue, min, max);
    if (newValue == value) return;
    value = newValue;
    ShowValue();
    onchange(value);
}

void Slider::ShowValue() const {
    const float share = max > min ? Clamp01((value - min) / (max - min)) : 0;
    if (fill) fill->anchorMax.x = share;
    if (knob) knob->anchorMin.x = knob->anchorMax.x = share;
}

}  // namespace kv
