#pragma once

#include "platform/gui/events/Handlers.h"
#include "platform/scene/Binding.h"
#include "platform/scene/Component.h"

namespace kv {

/// Shades the graphic of its own object while the pointer is over it or presses it.
class PointerShade : public Component,
                     public IPointerEnter,
                     public IPointerExit,
                     public IPointerDown,
                     public IPointerUp {
public:
    void OnDisable() override;
    void OnPointerEnter(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;

private:
    void Shade() const;

    bool hovered = false;
    bool pressed = false;
};

/// Raises "onclick" on every left click.
class Button : public PointerShade, public IPointerClick {
public:
    void Describe(Fields& fields) override;
    void OnPointerClick(PointerEvent& event) override;

    [[nodiscard]] bool IsInteractable() const { return interactable; }
    /// A button that is not is drawn faint and ignores clicks.
    void SetInteractable(bool value);

    Binding onclick;

private:
    bool interactable = true;
};

}  // namespace kv
