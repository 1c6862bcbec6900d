/*
 * Keeps the enabled raycasters and input modules, the one active module and the selected object in
 * a shared state. Components list themselves in OnEnable and leave in OnDisable. Update, once a
 * frame, picks the active module and lets it process input, for which RaycastAll provides the
 * sorted hits.
 */
#include "platform/gui/events/EventSystem.h"

#include <algorithm>
#include <utility>

#include "platform/core/ProcessState.h"
#include "platform/gui/events/InputModule.h"

namespace kv {
namespace {

struct EventState {
    std::vector<Handle<Raycaster>> raycasters;
    std::vector<Handle<InputModule>> modules;
    Handle<InputModule> active;
    Handle<SceneObject> selected;
};
ProcessState<EventState> state;

template <class T>
void Unlist(std::vector<Handle<T>>& list, const T& leaving) {
    std::erase_if(list, [&](const T* entry) { return entry == &leaving || entry == nullptr; });
}

// The first supported module that asks for it wins, in the order of enabling. If none asks, the
// active one stays, or else the first supported one is taken.
InputModule* ChooseModule() {
    InputModule* fallback = state->active;
    for (InputModule* module : state->modules) {
        if (module == nullptr || !module->IsModuleSupported()) continue;
        if (module->ShouldActivateModule()) return module;
        if (fallback == nullptr) fallback = module;
    }
    return fallback;
}

void Activate(InputModule* module) {
    if (state->active) state->active->DeactivateModule();
    // Set between the two calls, so that each module sees itself as the active one during its own.
    state->active = module;
    if (module) module->ActivateModule();
}

}  // namespace

void Raycaster::OnEnable() {
    state->raycasters.emplace_back(*this);
}

void Raycaster::OnDisable() {
    Unlist(state->raycasters, *this);
}

void InputModule::OnEnable() {
    state->modules.emplace_back(*this);
}

void InputModule::OnDisable() {
    Unlist(state->modules, *this);
    // Leaves no module active until the next Update chooses one.
    if (state->active == this) Activate(nullptr);
}

namespace EventSystem {

void RaycastAll(const PointerEvent& event, std::vector<RaycastResult>& results) {
    // A copy, since the sorting must not disturb the order of enabling. Null entries go first
    // because the sort calls SortPriority on each.
    std::vector<Handle<Raycaster>> order = state->raycasters;
    std::erase_if(order, [](const Raycaster* raycaster) { return raycaster == nullptr; });
    // Of equal canvases, the one enabled last is drawn in front.
    std::ranges::reverse(order);
    std::ranges::stable_sort(order, std::greater(),
                             [](const Raycaster* raycaster) { return raycaster->SortPriority(); });

    results.clear();
    for (Raycaster* raycaster : order) {
        const auto before = std::ssize(results);
        raycaster->Raycast(event, results);
        // Sorts only this raycaster's own hits, so a distant hit on a front canvas still precedes
        // a near one from a camera.
        std::ranges::stable_sort(results.begin() + before, results.end(), {}, &RaycastResult::distance);
    }
}

const std::vector<Handle<Raycaster>>& Raycasters() {
    return state->raycasters;
}

InputModule* ActiveModule() {
    return state->active;
}

SceneObject* Selected() {
    return state->selected;
}

void Select(SceneObject* object) {
    if (object == Selected()) return;
    NavigationEvent event;
    // The new selection is in place before OnDeselect runs, and is read again afterwards in case a
    // handler changed it.
    Send(std::exchange(state->selected, object).Get(), &ISelect::OnDeselect, event);
    Send(Selected(), &ISelect::OnSelect, event);
}

void Update() {
    for (InputModule* module : state->modules) {
        if (module) module->UpdateModule();
    }
    // Chosen after every module has updated, so the choice rests on this frame's input; a newly
    // chosen module also processes in this frame.
    if (InputModule* chosen = ChooseModule(); chosen != ActiveModule()) Activate(chosen);
    if (state->active) state->active->Process();
}

}  // namespace EventSystem
}  // namespace kv
