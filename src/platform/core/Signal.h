#pragma once

#include <functional>
#include <vector>

#include "platform/core/Handle.h"

namespace kv {

/// A list of callbacks, run in the order they were connected. A callback may connect, disconnect and destroy.
template <class... Args>
class Signal {
public:
    using Callback = std::function<void(Args...)>;

    /// Connects for as long as `owner` lives.
    void Connect(const Handled& owner, Callback callback) {
        std::erase_if(listeners, [](const Listener& listener) { return listener.IsOrphan(); });
        listeners.push_back({owner, true, std::move(callback)});
    }

    /// Connects for as long as the signal lives.
    void Connect(Callback callback) { listeners.push_back({nullptr, false, std::move(callback)}); }

    void Disconnect(const Handled& owner) {
        std::erase_if(listeners, [&](const Listener& listener) { return listener.owner == &owner; });
    }

    void operator()(Args... args) const {
        for (const Listener& listener : std::vector(listeners)) {
            if (!listener.IsOrphan()) listener.callback(args...);
        }
    }

private:
    struct Listener {
        Handle<const Handled> owner;
        bool owned;
        Callback callback;

        [[nodiscard]] bool IsOrphan() const { return owned && !owner; }
    };
    std::vector<Listener> listeners;
};

}  // namespace kv
