/*
 * Moves the dragged bricks as one rigid group and tests them for overlaps. Every move goes through
 * MoveGroup, which may shorten it at the edge of the build area, so the other methods go by where
 * the selected brick really ended up. The group is held through handles, which is why IsWhole has
 * to be asked before moving.
 */
#include "editor/drag/DragData.h"

#include <algorithm>

#include "editor/MainCameraController.h"
#include "history/actions/PositionAction.h"
#include "model/BuildArea.h"
#include "model/GroupFirstOnly.h"
#include "model/PieceObject.h"

namespace kv {
namespace {

constexpr float kSunkHeight = 0.2f;    ///< A brick lower than this has left the terrain,
constexpr float kRescueHeight = 0.4f;  ///< and is held at this height.
constexpr float kLongestLead = 10;
constexpr int kPullTries = 15;
constexpr float kPullStep = 0.25f;
constexpr float kNearestPull = 2.25f;

}  // namespace

DragData::DragData(PieceObject& selected, const Bricks& members, Vec3 grabPoint)
    : selected(selected), group(ToHandles(members)), grabPoint(grabPoint) {}

bool DragData::IsWhole() const {
    return selected && std::ranges::all_of(group, [](const PieceObject* member) { return member != nullptr; });
}

Vec3 DragData::GrabPoint() const {
    return selected->Object().TransformPoint(grabPoint);
}

float DragData::GetMagnitude() const {
    return Distance(MainCameraController::Instance()->Object().Position(), GrabPoint());
}

void DragData::SetLayer(int layer) const {
    Replay::GroupFirstOnly::SetLayer(Members(), layer);
}

void DragData::MoveGroup(Vec3 move) const {
    // Stopped one by one at the edge, a stack would shear apart.
    for (const PieceObject* member : group) move = BuildArea::MaxBoxCheck(member->worldBoundsGroup(), move);
    for (PieceObject* member : group) member->AddForce(move);
}

bool DragData::OverlapGroup() const {
    return std::ranges::any_of(group, [](const PieceObject* member) { return member->OverlapBox2_Parent(); });
}

bool DragData::TryMoveGroup(Vec3 move) const {
    const Vec3 before = selected->position();
    MoveGroup(move);
    if (!OverlapGroup()) return true;
    // Goes back by the distance really covered: if 5 was asked and the edge allowed 3, the way
    // back is 3.
    MoveGroup(before - selected->position());
    return false;
}

// Tries up to 15 distances, each 0.25 nearer: from 10 they run down to 6.5. If none is free, the
// group stays at the last one, and the caller can look for a face there.
DragData::RayMove DragData::MoveAlongRay(const Ray& ray) {
    RayMove result;
    float distance = DistanceAlong(ray);
    for (int tries = 0; tries < kPullTries; ++tries) {
        MoveGroup(ray.At(distance) - GrabPoint());
        result.isFree = !OverlapGroup();
        if (result.isFree) break;
        result.lastOverlap = selected->position();
        // Once at 2.25 or less the distance stays put, so the group is not pulled into the camera.
        if (distance > kNearestPull) distance -= kPullStep;
    }
    return result;
}

float DragData::DistanceAlong(const Ray& ray) {
    if (selected->position().y < kSunkHeight) {
        const std::optional<float> toPlane = Plane::Through(kUp, kUp * kRescueHeight).Intersect(ray);
        // An empty optional compares less than 0, so a ray that misses the plane falls through, as
        // does one that meets it behind its origin.
        if (toPlane > 0) return *toPlane;
    }
    // The first move leads into whatever the brick rests on, so that it finds that face to slide along.
    const float lead =
        std::exchange(hasMoved, true) ? 0 : std::min(Length(selected->localBounds().extents), kLongestLead);
    // A brick 20 away whose extents have length 5 is first tried at 25, and from then on at its
    // current distance.
    return GetMagnitude() + lead;
}

bool DragData::ResetToBegin(AudioName sound) const {
    // The layer is set while all bricks still exist, since Cancel can destroy one.
    SetLayer(Layer::Brick);
    const bool existedBefore = Replay::PositionAction::Cancel();
    Sound::Play(sound);
    return existedBefore;
}

}  // namespace kv
