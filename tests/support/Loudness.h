#pragma once

#include <cmath>
#include <numeric>
#include <vector>

namespace kv {

/// The root mean square of a captured mix.
inline float Loudness(const std::vector<float>& mix) {
    return std::sqrt(std::inner_product(mix.begin(), mix.end(), mix.begin(), 0.0f) / static_cast<float>(mix.size()));
}

}  // namespace kv
