/*
 * Chooses the wheels that a model can drive on and tells whether it would stand on them alone.
 * WheelBase::Of takes the largest group of wheels with level, parallel axles and keeps those whose
 * lowest points share a plane through the lowest one of all. isCarLockChecked then probes a thin
 * slab along that plane for other bricks, and SetRolling switches a wheel between standing as a
 * brick and rolling.
 */
#include "vehicles/WheelBase.h"

#include <algorithm>

#include "model/ListHelper.h"
#include "model/PieceNetworkObject.h"
#include "model/PieceObject.h"
#include "platform/physics/Physics.h"
#include "vehicles/Suspension.h"

namespace kv {
namespace {

constexpr float kLevel = 0.01f;       ///< The most that a level direction may rise.
constexpr float kNearZero = 0.0101f;  ///< Of a squared length.
constexpr float kSamePlane = 0.989f;  ///< The cosine between two normals.
constexpr float kGroundHalfSlab = 0.05f;

Vec3 DownPoint(const WheelCollider* wheel) {
    return wheel->Object().Position() + kDown * wheel->radius;
}

/// The largest group of wheels whose axles are level and parallel; the first of equals.
Wheels PhanLoaiTier(const PieceNetworkObject& model) {
    // Entry i of `axles` is the direction of group i in `tiers`, so the two must grow together.
    std::vector<Vec3> axles;
    std::vector<Wheels> tiers;
    for (const PieceObject* brick : model.pieceList()) {
        WheelCollider* wheel = brick->Object().Get<WheelCollider>();
        if (wheel == nullptr) continue;
        const Vec3 axle = brick->Object().Right();
        if (std::abs(axle.y) >= kLevel) continue;
        const int tier = ListHelper::IndexOfApproximatelyDirection(axles, axle);
        if (tier >= 0) {
            tiers[tier].push_back(wheel);
        } else {
            axles.push_back(axle);
            tiers.push_back({wheel});
        }
    }
    return tiers.empty() ? Wheels() : *std::ranges::max_element(tiers, {}, &Wheels::size);
}

}  // namespace

std::optional<WheelBase> WheelBase::Of(const PieceNetworkObject& model) {
    Wheels tier = PhanLoaiTier(model);
    if (tier.size() < 2) return std::nullopt;
    // Lowest first: tier[0] becomes the point that the plane goes through, and equally low wheels
    // keep the order of the bricks.
    std::ranges::stable_sort(tier, {}, [](const WheelCollider* wheel) { return DownPoint(wheel).y; });

    WheelBase base{.axle = tier[0]->Object().Right(), .lowestPoint = DownPoint(tier[0])};
    std::optional<Vec3> normal;
    for (WheelCollider* wheel : tier) {
        const Vec3 away = DownPoint(wheel) - base.lowestPoint;
        base.reach = std::max(base.reach, Length(away));
        const Vec3 across = Cross(Normalized(away), base.axle);
        // The squared sine of the angle to the axle: below about 6 degrees the wheel lies on the
        // lowest wheel's axle line. It cannot define a plane there, but fits any plane through
        // that line, so it is kept.
        const bool onAxleLine = SqrLength(across) < kNearZero;
        if (!onAxleLine && !normal) normal = Normalized(across);
        // The lowest wheel off the axle line sets the plane, and others may deviate by about 8.5
        // degrees. The absolute value is needed because wheels in front of the axle and behind it
        // give opposite normals.
        if (onAxleLine || std::abs(Dot(Normalized(across), *normal)) >= kSamePlane)
            base.groundedWheels.push_back(wheel);
    }
    // The sign of the normal depends on which side its wheel lay, so it is turned to point
    // upwards. With all wheels on one axle line, `up` keeps its default.
    if (normal) base.up = normal->y < 0 ? -*normal : *normal;
    return base;
}

bool isCarLockChecked(const PieceNetworkObject& model) {
    const std::optional<WheelBase> base = WheelBase::Of(model);
    // Refuses wheels whose common plane stands almost upright, such as one wheel above another.
    if (!base || base->up.y < kLevel) return false;

    // Only this model's bricks are on the probed layer, so the ground and other models do not
    // count in the overlap.
    const ScopedLayers probed(model.pieceList(), Layer::Probed);
    // Centred on the lowest point and wide enough for the farthest wheel on any side: a reach of
    // 1.5 gives 3 in both directions.
    const Vec3 slab(2 * base->reach, kGroundHalfSlab, 2 * base->reach);
    const Quat alongGround = LookRotation(Cross(base->axle, base->up), base->up);
    return std::ranges::all_of(Physics::OverlapBox(base->lowestPoint, slab, alongGround, Mask::Of(Layer::Probed)),
                               [&](const Collider* collider) {
                                   const WheelCollider* wheel = collider->Object().Get<WheelCollider>();
                                   // A brick without a wheel gives null, which is not in the list,
                                   // so a single such brick in the slab is enough to refuse.
                                   return ListHelper::Contains(base->groundedWheels, wheel);
                               });
}

bool isCarLockChecked(const PieceObject& brick) {
    return brick.parent() != nullptr && isCarLockChecked(*brick.parent());
}

// The wheel collider and the brick's ordinary one are switched in opposition. Suspension is added
// only when absent and removed only when present, so a repeated call with the same value changes
// nothing.
void SetRolling(WheelCollider& wheel, bool rolling) {
    SceneObject& brick = wheel.Object();
    wheel.SetEnabled(rolling);
    if (auto* ordinary = brick.Get<Collider>()) ordinary->SetEnabled(!rolling);
    auto* suspension = brick.Get<VehicleBehaviour::Suspension>();
    if (rolling && suspension == nullptr) brick.Add<VehicleBehaviour::Suspension>(wheel);
    if (!rolling && suspension != nullptr) suspension->Destroy();
}

}  // namespace kv
