#include "platform/scene/HookList.h"

#include <algorithm>

namespace kv {

void HookList::Offer(Component& component) {
    const auto bit = static_cast<std::uint8_t>(hook);
    if (!component.Has(hook) || (component.listed & bit) != 0) return;
    component.listed |= bit;
    components.emplace_back(component);
    sorted = false;
}

void HookList::Run() {
    Tidy();
    // By index and up to the count at the start: a callback may add components, which run from the next pass.
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
        Component* component = components[i];
        if (component != nullptr && component->running && component->started) (component->*callback)();
    }
}

void HookList::Tidy() {
    std::erase_if(components, [this](Component* component) {
        if (component == nullptr) return true;
        if (!component->running) component->listed &= ~static_cast<std::uint8_t>(hook);
        return !component->running;
    });
    if (sorted) return;
    std::ranges::stable_sort(components, {}, [](const Component* component) { return component->order; });
    sorted = true;
}

}  // namespace kv
