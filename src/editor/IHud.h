#pragma once

#include "editor/UIState.h"

namespace kv {

class FloatingPanel2D;
class IPieMenu;
class LastPanel2D;
class RotatePanel2D;

/// What the editor needs of the HUD, reached through Published<IHud>.
class IHud {
public:
    [[nodiscard]] virtual UIState State() const = 0;
    /// Switches the panels on and off to match.
    virtual void SetState(UIState state) = 0;
    /// Back to the state with no panel open.
    virtual void ResetDefault() = 0;
    [[nodiscard]] bool HasAnyFlags(UIState flags) const { return kv::HasAnyFlags(State(), flags); }

    /// Pixels a canvas unit.
    [[nodiscard]] virtual float ScaleFactor() const = 0;
    /// The screen density that the scale rests on.
    [[nodiscard]] virtual float Dpi() const = 0;

    // The panels, shown or not; null for one that this HUD lacks.
    [[nodiscard]] virtual FloatingPanel2D* FloatingPanel() const = 0;
    [[nodiscard]] virtual LastPanel2D* LastPanel() const = 0;
    [[nodiscard]] virtual RotatePanel2D* RotatePanel() const = 0;
    [[nodiscard]] virtual IPieMenu* PieMenu() const = 0;

    /// Deletes the selected brick.
    virtual void DoDelete() = 0;

protected:
    ~IHud() = default;
};

}  // namespace kv
