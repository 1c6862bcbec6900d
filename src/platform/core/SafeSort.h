#pragma once

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace kv {

/// A stable merge sort for comparisons with tolerances, which are no strict weak order: whatever `before(a, b)`
/// answers, it ends and leaves the same items in the list.
template <class T, class Before>
void SafeSort(std::vector<T>& items, Before before) {
    const std::size_t count = items.size();
    std::vector<T> merged;
    for (std::size_t width = 1; width < count; width *= 2) {
        merged.clear();
        merged.reserve(count);
        for (std::size_t start = 0; start < count; start += 2 * width) {
            const std::size_t middle = std::min(start + width, count);
            const std::size_t end = std::min(middle + width, count);
            for (std::size_t left = start, right = middle; left < middle || right < end;) {
                const bool takeRight = left == middle || (right < end && before(items[right], items[left]));
                merged.push_back(std::move(items[takeRight ? right++ : left++]));
            }
        }
        items.swap(merged);
    }
}

}  // namespace kv
