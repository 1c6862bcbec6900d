/*
 * Runs a component's callbacks as its enabled flag and its object's activity change. Refresh
 * compares the flags with what has already run and makes up the difference; Stop and End take it
 * down again. Each flag is set before its callback, so a callback may call back into these methods
 * without running twice.
 */
#include "platform/scene/Component.h"

#include <algorithm>

#include "platform/scene/SceneLoop.h"

namespace kv {

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    // Before OnCreate only the flag changes; the first Refresh on an active object reads it.
    if (created) Refresh();
}

void Component::Refresh() {
    if (ending) return;
    // Disabling the component alone leaves its routines running.
    if (!object->active && hasRoutines) {
        hasRoutines = false;
        SceneLoop::Get().routines.StopAllOf(*this);
    }
    if (object->active && !created) {
        created = true;
        OnCreate();
    }
    // Any callback may have changed any of this, so it is read afresh.
    if (ending || !enabled || !object->active) {
        Stop();
    } else if (!running) {
        running = true;
        SceneLoop::Get().Enlist(*this);
        OnEnable();
    }
}

void Component::Stop() {
    if (!running) return;
    running = false;
    OnDisable();
}

void Component::End() {
    if (ending) return;
    ending = true;
    if (hasRoutines) SceneLoop::Get().routines.StopAllOf(*this);
    Stop();
    if (created) OnDestroy();
}

void Component::Destroy() {
    if (ending) return;
    End();
    if (!IsAlive()) return;  // Its last callbacks destroyed the whole object.
    Retire();
    const auto place = std::ranges::find(object->components, this, &std::unique_ptr<Component>::get);
    // Ownership moves out before the erase, which would otherwise free this component inside its
    // own method.
    SceneLoop::Get().destroyed.push_back(std::move(*place));
    object->components.erase(place);
}

void Component::DestroyAfter(float gameSeconds) {
    SceneLoop::Get().CallAfter(gameSeconds, [self = Handle(this)] {
        // The handle is empty if the component went earlier.
        if (self) self->Destroy();
    });
}

RoutineId Component::StartRoutine(Routine routine) {
    if (ending || !object->active) return 0;
    hasRoutines = true;
    return SceneLoop::Get().routines.Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    SceneLoop::Get().routines.Stop(id);
}

}  // namespace kv
