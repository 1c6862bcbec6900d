#pragma once

#include "editor/TouchPanel2D.h"
#include "platform/gui/events/Handlers.h"

namespace kv {

/// Whoever wants the one stroke that the last panel catches.
class ILastPanelCallback {
public:
    virtual void PointerDown(PointerEvent& event) = 0;
    virtual void PointerUp(PointerEvent& event) = 0;
    virtual void Drag(PointerEvent& event) = 0;

protected:
    ~ILastPanelCallback() = default;
};

/// The catcher behind an open panel. It hands one stroke of the left button on, and closes with anything else.
class LastPanel2D final : public TouchPanel2D, public IPointerDown, public IPointerUp, public IDrag {
public:
    /// `listener` is a part of the same HUD, and lives as long.
    void Register(ILastPanelCallback& listener, UIState panel);
    void UnRegister();

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;

private:
    /// False when nobody takes the event.
    bool Forward(void (ILastPanelCallback::*handler)(PointerEvent&), PointerEvent& event);

    ILastPanelCallback* callback = nullptr;
};

}  // namespace kv
