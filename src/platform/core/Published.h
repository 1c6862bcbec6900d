#pragma once

#include "platform/core/Handle.h"

namespace kv {

/// The one component of the scene that stands for `T`: its own class, or an interface that a lower folder declares.
///
///     Published<IShadowMap>::Set(*this);                          // when created
///     if (auto* map = Published<IShadowMap>::Get()) map->...;     // null once the publisher is destroyed
template <class T>
class Published {
public:
    template <class Publisher>
    static void Set(Publisher& publisher) {
        owner = &publisher;
        instance = &publisher;
    }

    static void Clear() { owner = nullptr; }

    [[nodiscard]] static T* Get() { return owner ? instance : nullptr; }

private:
    static inline Handle<Handled> owner;
    static inline T* instance = nullptr;
};

}  // namespace kv
