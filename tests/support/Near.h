/*
 * Compares positions by distance and rotations by angle, and puts the values into the failure
 * message.
 */
#pragma once

#include <gtest/gtest.h>

#include "platform/math/Rotation.h"

namespace kv {

/// For `EXPECT_TRUE(Near(a, b))`.
inline testing::AssertionResult Near(Vec3 actual, Vec3 expected, float distance = 1e-4f) {
    // A NaN coordinate makes the distance NaN and the comparison false, so it counts as a failure.
    if (Distance(actual, expected) <= distance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << '(' << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                       << expected.x << ", " << expected.y << ", " << expected.z << ')';
}

// The tolerance is in degrees, not in units of length.
inline testing::AssertionResult Near(Quat actual, Quat expected, float degrees = 0.01f) {
    if (Angle(actual, expected) <= degrees) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the rotations are " << Angle(actual, expected) << " degrees apart";
}

}  // namespace kv
