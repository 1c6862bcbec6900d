/*
 * Declares the fields that input modules share, and works out which objects the pointer has
 * entered and left by comparing the old and new chains of parents.
 */
#include "platform/gui/events/InputModule.h"

#include <algorithm>
#include <utility>

#include "platform/gui/events/EventSystem.h"
#include "platform/scene/Fields.h"

namespace kv {

void InputModule::Describe(Fields& fields) {
    fields("dragThreshold", dragThreshold);
    fields("sendNavigationEvents", sendNavigationEvents);
    fields("firstSelected", firstSelected);
}

void InputModule::Hover(PointerEvent& event, SceneObject* target) {
    std::vector<Handle<SceneObject>> chain;
    for (SceneObject* object = target; object != nullptr; object = object->Parent()) chain.emplace_back(object);
    // The event is brought up to date before anything is sent, so handlers already see the new
    // target.
    const std::vector<Handle<SceneObject>> before = std::exchange(event.entered, chain);
    event.hovered = target;

    const auto holds = [](const std::vector<Handle<SceneObject>>& list, const SceneObject* object) {
        return std::ranges::any_of(list, [&](const SceneObject* entry) { return entry == object; });
    };
    // Objects in both chains get neither event: moving between two buttons of one panel leaves the
    // panel entered.
    for (SceneObject* object : before) {
        if (!holds(chain, object)) EventSystem::Send(object, &IPointerExit::OnPointerExit, event);
    }
    for (SceneObject* object : chain) {
        if (!holds(before, object)) EventSystem::Send(object, &IPointerEnter::OnPointerEnter, event);
    }
}

}  // namespace kv
