/*
 * Converts vectors and 3x3 matrices to and from Bullet's types.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "platform/physics/Shape.h"

// For this folder's source files only.
namespace kv {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btMatrix3x3 ToBullet(const Mat3& m) {
    // btMatrix3x3 is built from rows while m[i] is a column, so without the transpose a rotation
    // would come out inverted.
    return btMatrix3x3(ToBullet(m[0]), ToBullet(m[1]), ToBullet(m[2])).transpose();
}
inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Mat3 FromBullet(const btMatrix3x3& m) {
    return {FromBullet(m.getColumn(0)), FromBullet(m.getColumn(1)), FromBullet(m.getColumn(2))};
}

}  // namespace kv
