/*
 * Searches direction lists by dot product against one fixed threshold, so the vectors should be of
 * unit length.
 */
#include "model/ListHelper.h"

#include "model/MathHelper.h"

namespace kv::ListHelper {
namespace {

int IndexWhere(std::span<const Vec3> directions, auto matches) {
    const auto found = std::ranges::find_if(directions, matches);
    return found == directions.end() ? -1 : static_cast<int>(found - directions.begin());
}

}  // namespace

int IndexOfApproximatelyDirection(std::span<const Vec3> directions, Vec3 direction) {
    // The absolute value lets a dot product of -1 match like 1, so an opposite direction is found
    // too.
    return IndexWhere(directions, [&](Vec3 other) { return FloatHelper::Dot360(std::abs(Dot(other, direction))); });
}

int IndexOfDirection360(std::span<const Vec3> directions, Vec3 direction) {
    return IndexWhere(directions, [&](Vec3 other) { return FloatHelper::Dot360(Dot(other, direction)); });
}

}  // namespace kv::ListHelper
