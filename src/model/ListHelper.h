#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/math/Vector.h"

namespace kv::ListHelper {

/// The first direction along `direction` or against it; -1 when there is none.
[[nodiscard]] int IndexOfApproximatelyDirection(std::span<const Vec3> directions, Vec3 direction);
/// The first direction along `direction`; -1 when there is none.
[[nodiscard]] int IndexOfDirection360(std::span<const Vec3> directions, Vec3 direction);

template <class List, class Item>
[[nodiscard]] bool Contains(const List& list, const Item& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

/// For short lists; Replay::QList does it without a search. False when the item was there already.
template <class T, class Item>
bool AddUnique(std::vector<T>& list, const Item& item) {
    if (Contains(list, item)) return false;
    list.push_back(item);
    return true;
}

/// An empty list is logged and gives a default value.
template <class T>
[[nodiscard]] T RandomChoice(const std::vector<T>& list) {
    if (list.empty()) {
        Log::Error("List is null or empty");
        return T();
    }
    return list[Random::Range(0, static_cast<int>(list.size()))];
}

}  // namespace kv::ListHelper
