#pragma once

#include "platform/gui/events/Handlers.h"
#include "platform/scene/Binding.h"
#include "platform/scene/Component.h"

namespace kv {

/// An arrow that raises "onClick" when pressed, and again and again while it is held.
class NextButton2D final : public Component, public IPointerDown, public IPointerUp {
public:
    void Describe(Fields& fields) override;
    void Update() override;
    void OnDisable() override { Release(); }
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent&) override { Release(); }

private:
    void FireIfDue();
    void Release();

    Binding onClick;
    bool hold = false;
    float last = 0;  ///< Scene time of the last firing of this press.
};

}  // namespace kv
