#pragma once

#include "platform/gui/UiRect.h"
#include "platform/gui/events/Handlers.h"
#include "platform/scene/Binding.h"

namespace kv {

/// A value that is dragged along a track, or stepped with the arrow keys once pressed.
/// Fields: "min", "max", "value", "onchange", and "fill" and "knob": two rectangles whose parent is the track.
class Slider final : public Component,
                     public IPointerDown,
                     public IPotentialDrag,
                     public IDrag,
                     public ISelect,
                     public IMove {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { ShowValue(); }
    void OnPointerDown(PointerEvent& event) override;
    void OnPotentialDrag(PointerEvent& event) override { event.useDragThreshold = false; }
    void OnDrag(PointerEvent& event) override;
    void OnMove(NavigationEvent& event) override;

    [[nodiscard]] float Value() const { return value; }
    /// Clamps, and raises `onchange` when the value changed.
    void SetValue(float newValue);

    float min = 0;
    float max = 1;
    Binding onchange;

private:
    void ShowValue() const;

    float value = 0;
    Handle<UiRect> fill;
    Handle<UiRect> knob;
};

}  // namespace kv
