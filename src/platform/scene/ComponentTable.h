/*
 * Maps the names used in templates to what is needed to make a component. The public Add builds an
 * entry from a type, and the private one stores it.
 */
#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>

#include "platform/scene/Component.h"

namespace kv {

/// The components that templates may name.
class ComponentTable {
public:
    struct Entry {
        // A plain function pointer, so the lambda given to it cannot capture anything.
        std::unique_ptr<Component> (*make)();
        const std::type_info* type;
        ComponentTraits traits;
    };

    template <class T>
    static void Add(std::string_view name) {
        const auto make = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        Add(name, {make, &typeid(T), ComponentTraits::Of<T>()});
    }

    /// Null for an unknown name.
    [[nodiscard]] static const Entry* Find(std::string_view name);

private:
    static void Add(std::string_view name, Entry entry);
};

}  // namespace kv
