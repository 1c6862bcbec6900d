/*
 * Drives components through their callbacks and holds the memory of all scene objects. Components
 * come in through Enlist, get OnStart from StartNewcomers and are then called by the hook lists,
 * which skip those not started. Buried objects move to a separate list and stay allocated until
 * EndFrame, so raw pointers to them hold out while callbacks run.
 */
#include "platform/scene/SceneLoop.h"

#include <algorithm>
#include <utility>

#include "platform/core/ProcessState.h"
#include "platform/core/Time.h"

namespace kv {
namespace {

ProcessState<SceneLoop> loop;

}  // namespace

SceneLoop& SceneLoop::Get() {
    return *loop;
}

void SceneLoop::RunPhysicsStep() {
    StartNewcomers();
    steppers.Run();
}

void SceneLoop::RunUpdates() {
    StartNewcomers();
    updaters.Run();
    routines.ResumeAfterUpdates();
    RunDueCalls();
    // What the updates, routines and delayed calls have enabled gets its OnStart here and can join
    // the after-updates of this same frame.
    StartNewcomers();
    afterUpdaters.Run();
}

// An OnStart may enable more components; they gather in the emptied list and form the next batch.
void SceneLoop::StartNewcomers() {
    while (!newcomers.empty()) {
        std::vector<Handle<Component>> batch = std::exchange(newcomers, {});
        std::erase_if(batch, [](const Component* component) { return component == nullptr; });
        std::ranges::stable_sort(batch, {}, [](const Component* component) { return component->order; });
        for (Component* component : batch) {
            // Checked again because an earlier OnStart in the batch may have destroyed or stopped
            // it, or it may be listed twice.
            if (component == nullptr || !component->running || component->started) continue;
            component->started = true;
            component->OnStart();
        }
    }
}

void SceneLoop::EndFrame() {
    while (!destroyed.empty()) std::exchange(destroyed, {});
}

void SceneLoop::Clear(bool everything) {
    // What dies may make new objects as it goes. The newest go first, which also keeps the list's removals cheap.
    for (bool any = true; any;) {
        any = false;
        // A copy, since Destroy takes the object out of `roots`.
        const std::vector<SceneObject*> doomed(roots.rbegin(), roots.rend());
        for (SceneObject* root : doomed) {
            if (root->keptAcrossScenes && !everything) continue;
            root->Destroy();
            any = true;
        }
    }
    EndFrame();
}

void SceneLoop::Unwrap(SceneObject& wrapper) {
    std::vector<Component*> affected;
    for (SceneObject* child : std::vector(wrapper.children)) {
        child->Relink(nullptr);
        child->SpreadActivity(affected);
    }
    wrapper.Destroy();
    // Refreshed in one go, so the order holds across the whole scene and not just within each
    // child.
    RefreshInOrder(affected);
}

// The sort is stable: components of equal order keep the sequence in which they were collected.
void SceneLoop::RefreshInOrder(std::vector<Component*>& components) {
    if (!std::ranges::is_sorted(components, {}, &Component::order)) {
        std::ranges::stable_sort(components, {}, &Component::order);
    }
    for (Component* component : components) component->Refresh();
}

SceneObject& SceneLoop::Adopt(std::unique_ptr<SceneObject> object) {
    object->ownerIndex = objects.size();
    return *objects.emplace_back(std::move(object));
}

// Fills the gap with the last object. Burying B in A, B, C, D gives D the index 1 and leaves A, D,
// C.
void SceneLoop::Bury(SceneObject& object) {
    objects.back()->ownerIndex = object.ownerIndex;
    std::swap(objects[object.ownerIndex], objects.back());
    destroyed.push_back(std::move(objects.back()));
    objects.pop_back();
}

void SceneLoop::Enlist(Component& component) {
    if (!component.started) newcomers.emplace_back(component);
    steppers.Offer(component);
    updaters.Offer(component);
    afterUpdaters.Offer(component);
}

void SceneLoop::CallAfter(float gameSeconds, std::function<void()> call) {
    delayedCalls.push_back({Time::Now() + gameSeconds, std::move(call)});
}

void SceneLoop::RunDueCalls() {
    // Calls added while these run go to the fresh list and wait for the next round, even with a
    // delay of zero.
    for (DelayedCall& delayed : std::exchange(delayedCalls, {})) {
        if (Time::Now() >= delayed.time) {
            delayed.call();
        } else {
            delayedCalls.push_back(std::move(delayed));
        }
    }
}

}  // namespace kv
