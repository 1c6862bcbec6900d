#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "platform/core/Handle.h"

namespace kv::Replay {

/// Components in the order they were first added, each once, with a membership test that does not search. An entry
/// reads as null once its component is destroyed. Loop by index to add while walking.
template <class T>
class QList {
public:
    QList() = default;
    explicit QList(const std::vector<T*>& first) {
        for (T* item : first) AddUniqueRef(*item);
    }

    /// False when it is there already.
    bool AddUniqueRef(T& item) {
        const Handle<T> handle(item);
        if (!keys.insert(handle.Key()).second) return false;
        items.push_back(handle);
        return true;
    }
    [[nodiscard]] bool ContainsReference(const T& item) const { return keys.contains(Handle<const T>(item).Key()); }

    /// `unwanted` takes a T*, null for a destroyed entry.
    template <class Predicate>
    void RemoveIf(Predicate unwanted) {
        std::erase_if(items, [&](const Handle<T>& item) { return unwanted(item.Get()) && keys.erase(item.Key()) > 0; });
    }
    void Clear() {
        items.clear();
        keys.clear();
    }

    [[nodiscard]] std::size_t Count() const { return items.size(); }
    [[nodiscard]] bool IsEmpty() const { return items.empty(); }
    [[nodiscard]] T* operator[](std::size_t index) const { return items[index]; }
    [[nodiscard]] auto begin() const { return items.begin(); }
    [[nodiscard]] auto end() const { return items.end(); }

    /// The entries that still exist.
    [[nodiscard]] std::vector<T*> ToArray() const {
        std::vector<T*> living;
        living.reserve(items.size());
        for (T* item : items) {
            if (item != nullptr) living.push_back(item);
        }
        return living;
    }

private:
    std::vector<Handle<T>> items;
    std::unordered_set<std::uint64_t> keys;
};

}  // namespace kv::Replay
