#pragma once

#include <vector>

#include "platform/gui/events/Handlers.h"
#include "platform/scene/Binding.h"
#include "platform/scene/Component.h"

namespace kv {

class UiRect;

/// The strip with one tab for each level. A tab's object shows only under the pointer; a click raises "onselect" with
/// its number.
class ButtonTabLevelSelect final : public Component, public IPointerClick, public IPointerEnter, public IPointerExit {
public:
    /// Moves the marker to a tab.
    void Mark(int tab) const;

    void Describe(Fields& fields) override;
    void Update() override;
    void OnPointerClick(PointerEvent& event) override;
    void OnPointerEnter(PointerEvent&) override { isHover = true; }
    void OnPointerExit(PointerEvent&) override { isHover = false; }

private:
    Handle<UiRect> selected;
    std::vector<Handle<UiRect>> children;
    Binding onselect;
    bool isHover = false;
};

}  // namespace kv
