#pragma once

#include "platform/gui/Button.h"

namespace kv {

class Toggle;

/// Keeps one of the toggles under its object on.
class ToggleGroup final : public Component {
public:
    /// Null when none is on.
    [[nodiscard]] Toggle* Chosen() const;
};

/// On or off; a click flips it. Fields: "on", "onchange", and the objects "whenOn" and "whenOff" that show the state.
class Toggle final : public PointerShade, public IPointerClick {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { ShowState(); }
    void OnPointerClick(PointerEvent& event) override;

    [[nodiscard]] bool IsOn() const { return on; }
    /// Raises `onchange` when the state changed, after switching the others of its group off.
    void SetOn(bool value);

    Binding onchange;

private:
    void ShowState() const;

    bool on = false;
    Handle<SceneObject> whenOn;
    Handle<SceneObject> whenOff;
};

}  // namespace kv
