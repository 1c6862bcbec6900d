#pragma once

#include "platform/gui/Graphic.h"
#include "platform/gui/events/Handlers.h"

namespace kv {

/// Veils an axis button of the rotation panel while it is hovered or pressed, and notes a release as a change of the
/// open rotation. The turn itself is the button's binding. Field: "image".
class RotatePiece2D final : public Component,
                            public IPointerEnter,
                            public IPointerExit,
                            public IPointerDown,
                            public IPointerUp {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { SetState(ButtonState::Normal); }

    void OnPointerEnter(PointerEvent&) override { SetState(ButtonState::Hover); }
    void OnPointerExit(PointerEvent&) override { SetState(ButtonState::Normal); }
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;

private:
    enum class ButtonState { Normal, Hover, Pressed };

    void SetState(ButtonState value);

    Handle<Graphic> image;
    ButtonState state = ButtonState::Normal;
};

}  // namespace kv
