/*
 * Shows the level tab under the pointer, moves a marker to a chosen tab and reports clicks by
 * index.
 */
#include "ui/menus/ButtonTabLevelSelect.h"

#include <algorithm>

#include "platform/gui/UiRect.h"
#include "platform/input/Input.h"
#include "platform/scene/Fields.h"

namespace kv {

void ButtonTabLevelSelect::Describe(Fields& fields) {
    fields.Required("selected", selected);
    fields.Required("children", children);
    fields("onselect", onselect);
}

void ButtonTabLevelSelect::Mark(int tab) const {
    // at() throws for a number outside the list, so `tab` must be a valid index from 0.
    selected->position = children.at(tab)->position;
}

void ButtonTabLevelSelect::Update() {
    for (const UiRect* tab : children) tab->Object().SetActive(isHover && tab->Contains(Input::MousePosition()));
}

void ButtonTabLevelSelect::OnPointerClick(PointerEvent& event) {
    const auto tab = std::ranges::find_if(children, [&](const UiRect* rect) { return rect->Contains(event.position); });
    // The first tab containing the point wins; a click between tabs raises nothing.
    if (tab != children.end()) onselect(static_cast<float>(tab - children.begin()));
}

}  // namespace kv
