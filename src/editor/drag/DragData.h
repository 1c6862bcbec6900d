#pragma once

#include <optional>

#include "model/Bricks.h"
#include "model/Sound.h"
#include "platform/math/Geometry.h"

namespace kv {

/// What is being dragged: the selected brick or its model, and what rests on that.
class DragData {
public:
    /// `members` holds one brick for each loose brick or model, the selected one's first. `grabPoint` is in the
    /// selected brick's space.
    DragData(PieceObject& selected, const Bricks& members, Vec3 grabPoint);

    /// Every brick still exists. All that follows needs this, but for SetLayer and ResetToBegin.
    [[nodiscard]] bool IsWhole() const;

    [[nodiscard]] PieceObject& Selected() const { return *selected; }
    [[nodiscard]] Bricks Members() const { return Living(group); }
    [[nodiscard]] bool CarriesNothing() const { return group.size() == 1; }
    /// In the world.
    [[nodiscard]] Vec3 GrabPoint() const;
    /// From the camera to the grab point.
    [[nodiscard]] float GetMagnitude() const;

    void SetLayer(int layer) const;
    /// As far as the build area lets all of them go.
    void MoveGroup(Vec3 move) const;
    [[nodiscard]] bool OverlapGroup() const;
    /// False, and back where it was, when the group would overlap something.
    bool TryMoveGroup(Vec3 move) const;

    struct RayMove {
        bool isFree = false;
        std::optional<Vec3> lastOverlap;  ///< Where the selected brick last bumped into something on the way.
    };
    /// Puts the grab point on the ray, as far away as before, or as much nearer as it takes to be free.
    RayMove MoveAlongRay(const Ray& ray);

    /// Takes the whole drag back. False when that destroyed a brick fresh from the palette.
    bool ResetToBegin(AudioName sound) const;

private:
    [[nodiscard]] float DistanceAlong(const Ray& ray);

    Handle<PieceObject> selected;
    BrickHandles group;
    Vec3 grabPoint;
    bool hasMoved = false;
};

}  // namespace kv
