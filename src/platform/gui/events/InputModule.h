#pragma once

#include "platform/gui/events/PointerEvent.h"

namespace kv {

/// Turns raw input into events. Of the running modules, the event system keeps one active.
/// Fields: "dragThreshold", "sendNavigationEvents", "firstSelected".
class InputModule : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// Every frame, active or not.
    virtual void UpdateModule() {}
    [[nodiscard]] virtual bool IsModuleSupported() const { return true; }
    [[nodiscard]] virtual bool ShouldActivateModule() const { return IsRunning(); }
    virtual void ActivateModule() {}
    virtual void DeactivateModule() {}
    /// Every frame while active.
    virtual void Process() = 0;

    float dragThreshold = 6;  ///< Pixels.

protected:
    /// Makes `target` the hovered object, with exit and enter events for the objects that the pointer left and reached.
    static void Hover(PointerEvent& event, SceneObject* target);

    bool sendNavigationEvents = true;
    Handle<SceneObject> firstSelected;
};

}  // namespace kv
