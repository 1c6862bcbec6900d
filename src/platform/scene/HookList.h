#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace kv {

/// The running components that override one per-frame callback.
class HookList {
public:
    HookList(Hook hook, void (Component::*callback)()) : hook(hook), callback(callback) {}

    /// Lists the component if it has the hook. It drops out by itself when it stops running.
    void Offer(Component& component);
    void Run();

private:
    void Tidy();

    Hook hook;
    void (Component::*callback)();
    std::vector<Handle<Component>> components;
    bool sorted = true;
};

}  // namespace kv
