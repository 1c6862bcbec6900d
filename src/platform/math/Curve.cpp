/*
 * Finds the two keys around a time, folded back into the keys' range for PingPong, and joins them
 * with a cubic that meets both values and slopes.
 */
#include "platform/math/Curve.h"

#include <algorithm>

#include "platform/math/Vector.h"

namespace kv {
namespace {

float Hermite(const Curve::Key& from, const Curve::Key& to, float time) {
    const float span = to.time - from.time;
    // The span is above 0, as Evaluate picks a `to` strictly later than the time.
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    const float ease = t * t * (3 - 2 * t);
    return from.value + (to.value - from.value) * ease + span * t * rest * (from.slope * rest - to.slope * t);
}

}  // namespace

float Curve::Evaluate(float time) const {
    const float start = keys.front().time;
    const float length = keys.back().time - start;
    if (wrap == Wrap::PingPong && length > 0) {
        // With keys from 0 to 1, time 1.25 gives 1 - |1.25 - 1| = 0.75.
        time = start + length - std::abs(Repeat(time - start, 2 * length) - length);
    }
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    return Hermite(*(next - 1), *next, time);
}

}  // namespace kv
