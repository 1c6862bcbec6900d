#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/math/Geometry.h"

namespace kv {

class Fields;
class Mesh;

/// Face codes name a brick's own axes: 0 right, 1 left, 2 up, 3 down, 4 forward, 5 back.
[[nodiscard]] Vec3 ConvertFaceFrom(std::uint8_t code);
/// 5 for every direction that is none of the first five.
[[nodiscard]] std::uint8_t ConvertFace2Byte(Vec3 direction);

/// Where a decal lies on a brick, as face codes.
struct DecalFaces {
    std::uint8_t z = 0;  ///< The face that carries it.
    std::uint8_t y = 0;  ///< The direction in which the picture's v grows: down the screen when it was applied.
};

/// How a decal shader maps a point p of the brick: uv = (dot(p, dirX), dot(p, dirY)) * scale + offset.
struct DecalProjection {
    Vec3 dirX = kZero;
    Vec3 dirY = kZero;
    Vec3 dirZ = kZero;
    Vec2 scale{1, 1};
    Vec2 offset{0, 0};
};

/// Where a brick type takes decals. Authored as `{"flags": 5, "bounds": [six boxes by face code]}`, both optional.
struct DecalInfo {
    enum Flag { Default = 1, FreezeX = 2, FreezeY = 4, FreezeZ = 8, Custom = 16 };

    void Describe(Fields& fields);

    [[nodiscard]] bool HasFlags(int all) const { return (flags & all) == all; }
    [[nodiscard]] bool LockedAll() const { return HasFlags(FreezeX | FreezeY | FreezeZ); }
    /// The direction lies within 45 degrees of an axis that takes no decal.
    [[nodiscard]] bool isLock(Vec3 direction) const;

    /// The free face that looks most towards a camera with this rotation in the brick's space.
    [[nodiscard]] std::optional<DecalFaces> FindDecalDir(Quat cameraInBrick) const;
    /// Finds the largest flat decal surface of each side of `mesh`, unless the boxes are known.
    void BuildDecalBox(const Mesh& mesh);
    /// Fits a picture of that width over height into the face's box. None where the face has no room for one.
    [[nodiscard]] std::optional<DecalProjection> Project(DecalFaces faces, float aspect) const;

    int flags = Default;
    std::vector<Bounds> bounds;  ///< In the brick's space.
};

}  // namespace kv
