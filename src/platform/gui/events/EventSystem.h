#pragma once

#include <vector>

#include "platform/gui/events/Handlers.h"

namespace kv {

class InputModule;

/// Runs the active input module once a frame, and gives it the merged hits of all raycasters.
namespace EventSystem {

/// Replaces `results`: the canvases from the front, then the cameras by depth, each nearest first.
void RaycastAll(const PointerEvent& event, std::vector<RaycastResult>& results);
/// In the order they were enabled.
[[nodiscard]] const std::vector<Handle<Raycaster>>& Raycasters();

[[nodiscard]] InputModule* ActiveModule();

[[nodiscard]] SceneObject* Selected();
void Select(SceneObject* object);

/// Calls `method` on the object's running components that have it; false when there is none.
///
///     EventSystem::Send(&brick, &IBeginDrag::OnBeginDrag, event);
template <class Handler, class Event>
bool Send(SceneObject* object, void (Handler::*method)(Event&), Event& event) {
    if (object == nullptr) return false;
    std::vector<Handle<Component>> receivers;
    for (const auto& component : object->Components()) {
        if (component->IsRunning() && dynamic_cast<Handler*>(component.get())) receivers.emplace_back(*component);
    }
    for (Component* receiver : receivers) {
        if (auto* handler = dynamic_cast<Handler*>(receiver)) (handler->*method)(event);
    }
    return !receivers.empty();
}

/// The nearest object, at or above `object`, with a running `Handler`.
template <class Handler>
[[nodiscard]] SceneObject* FindHandler(SceneObject* object) {
    for (; object != nullptr; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (component->IsRunning() && dynamic_cast<Handler*>(component.get())) return object;
        }
    }
    return nullptr;
}

/// Sends to the nearest handler at or above `object`, and returns the object that took it.
template <class Handler, class Event>
SceneObject* SendUp(SceneObject* object, void (Handler::*method)(Event&), Event& event) {
    SceneObject* receiver = FindHandler<Handler>(object);
    Send(receiver, method, event);
    return receiver;
}

/// Called by the engine.
void Update();

}  // namespace EventSystem
}  // namespace kv
