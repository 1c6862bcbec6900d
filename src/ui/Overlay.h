#pragma once

#include <string_view>

#include "platform/core/Assert.h"
#include "platform/core/Published.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"

namespace kv {

/// The scene's one dialog or screen of type `T`, made from its template on first use.
template <class T>
[[nodiscard]] T& SceneOverlay(std::string_view templatePath) {
    if (T* existing = Published<T>::Get()) return *existing;
    const SceneObject* root = Instantiate(templatePath);
    T* made = root ? root->Get<T>() : nullptr;
    KV_ASSERT(made != nullptr);
    Published<T>::Set(*made);
    return *made;
}

}  // namespace kv
