/*
 * Measures, moves and turns a model and finds what it overlaps. Bounds are built from the bricks,
 * kept relative to the model's object and rebuilt on the next request once dropped. Overlap tests
 * run in two stages: the model's own bricks go onto a separate layer, a box query over its bounds
 * gathers candidates, and most tests then check each candidate's real shape against that layer.
 * The layer change lasts as long as the scoped object in each method, so the results must be
 * computed before it ends.
 */
#include <algorithm>

#include "model/BuildArea.h"
#include "model/IShadowMap.h"
#include "model/PieceNetworkObject.h"
#include "model/PieceObject.h"
#include "model/Sound.h"
#include "platform/physics/Physics.h"

namespace kv {
namespace {

constexpr float kContactOffset = 0.01f;
constexpr LayerMask kProbedMask = Mask::Of(Layer::Probed);

}  // namespace

Bounds PieceNetworkObject::localBounds() const {
    if (!cachedBounds) BuildBoundingBox();
    return *cachedBounds;
}

// Only the centre goes through the object's transform; the extents already lie along the world's
// axes. With an unturned object at x = 10 and bounds centred on x = 12, the stored centre is 2;
// after a slide to x = 15 this gives 17 without a rebuild.
Bounds PieceNetworkObject::worldBounds() const {
    const Bounds local = localBounds();
    return {Object().TransformPoint(local.center), local.extents};
}

void PieceNetworkObject::BuildBoundingBox() const {
    // Starting from the first brick keeps the box from stretching to some unrelated point. An
    // empty model gets a point at its object's position.
    Bounds all = bricks.empty() ? Bounds{Object().Position()} : bricks.front()->boundsAABB();
    for (const PieceObject* brick : bricks) all.Encapsulate(brick->boundsAABB());
    cachedBounds = {Object().InverseTransformPoint(all.center), all.extents};
}

void PieceNetworkObject::SetDirty() {
    cachedGroundLock.reset();
    cachedBounds.reset();
    cachedDragOrder.reset();
}

const DragOrder& PieceNetworkObject::drag() const {
    // The reference points into the cache, so it must not be kept past the next SetDirty.
    if (!cachedDragOrder) cachedDragOrder.emplace().Build(bricks);
    return *cachedDragOrder;
}

void PieceNetworkObject::SetPositionWithoutChild(Vec3 position) {
    SetPoseWithoutChild(position, Object().Rotation());
}

void PieceNetworkObject::SetPoseWithoutChild(Vec3 position, Quat rotation) {
    // Moving the object carries its children along, so their world poses are noted first and put
    // back afterwards.
    std::vector<std::pair<Vec3, Quat>> poses;
    poses.reserve(bricks.size());
    for (const PieceObject* brick : bricks) poses.emplace_back(brick->position(), brick->rotation());
    Object().SetPose(position, rotation);
    for (std::size_t i = 0; i < bricks.size(); ++i) bricks[i]->Object().SetPose(poses[i].first, poses[i].second);
    // The cached centre is relative to the object, which has just moved. The other two caches
    // stay, since no brick has moved in the world.
    cachedBounds.reset();
}

void PieceNetworkObject::CenterPosition() {
    SetPositionWithoutChild(worldBounds().center);
}

int PieceNetworkObject::layer() const {
    return Object().layer;
}

void PieceNetworkObject::SetLayer(int layer) {
    Object().layer = layer;
    // The bricks may end up on other layers than the object, because SetRawLayer swaps a resting
    // layer for each brick's own default.
    for (PieceObject* brick : bricks) brick->SetRawLayer(layer);
}

void PieceNetworkObject::AddShadow() {
    Shadows::AddRange(bricks);
}

void PieceNetworkObject::RemoveShadow() {
    if (!bricks.empty()) First()->RemoveShadow();
}

void PieceNetworkObject::AddForce(Vec3 move) {
    RemoveShadow();
    AddShadow();
    AddForceTesing(move);
}

void PieceNetworkObject::AddForceTesing(Vec3 move) {
    // The move is limited by the bounds of the whole model. A slide keeps the cached bounds valid,
    // so nothing is reset.
    Object().Move(BuildArea::MaxBoxCheck(worldBounds(), move));
}

void PieceNetworkObject::Rotate(Vec3 worldAxis, float degrees) {
    Sound::Play(AudioName::rotate);
    RemoveShadow();
    AddShadow();
    // Puts the origin in the middle of the bounds, so that the turn below pivots there.
    CenterPosition();
    Object().Rotate(worldAxis, degrees);
    SetDirty();
    while (CheckOverlap2()) AddForce(kUp * kStudHeight);
}

void PieceNetworkObject::Push(Vec3 move, const PieceNetworkObject* avoid) {
    // It stays out of sight while the push spreads, or what it moved would push it back without end.
    const ScopedLayers pushing(bricks, Layer::Pushed);
    PieceObject::PushAll(OverlapBox2_ParentList(Layer::Pushed), move, avoid);
}

void PieceNetworkObject::GetTopGrounded(Replay::QList<PieceObject>& hits) {
    // The model must hold a brick, since First() is null for an empty one.
    First()->GetTopGrounded(hits);
}

BoundBox::Colliders PieceNetworkObject::CollidersAround(Vec3 margin, LayerMask mask) const {
    // The query box is unrotated because the extents follow the world's axes. The margin widens it
    // on both opposite sides, so an upward margin also reaches down.
    const Bounds bounds = worldBounds();
    return Physics::OverlapBox(bounds.center, bounds.extents + margin, kNoRotation, mask);
}

bool PieceNetworkObject::CheckOverlap2() const {
    const ScopedLayers probed(bricks, Layer::Probed);
    // The bounds only preselect: something in the notch of an L-shaped model is a candidate but no
    // overlap. Each candidate is tested against the probed layer.
    return std::ranges::any_of(CollidersAround(kZero), [](const Collider* other) {
        return !BoundBox::Overlap(*other, kProbedMask, BoundBox::kTolerance).empty();
    });
}

Bricks PieceNetworkObject::OverlapBox2_ParentList(int layer) const {
    const ScopedLayers probed(bricks, layer);
    Bricks found = PieceObject::OwnersOf(CollidersAround(kZero));
    // Drops bricks that are merely inside the bounds. Anything the caller has already put on this
    // layer counts as a hit too.
    std::erase_if(found, [&](const PieceObject* other) { return !other->BoxList().CheckOverlap(Mask::Of(layer)); });
    return found;
}

std::optional<ColliderPair> PieceNetworkObject::OverlapBox2_GetPairs(LayerMask mask) const {
    const ScopedLayers probed(bricks, Layer::Probed);
    const BoundBox::Colliders around = CollidersAround(kZero, mask);
    // Goes from the last candidate to the first and stops at the first real overlap. The pair
    // holds the model's own collider first, then the other one.
    for (auto other = around.rbegin(); other != around.rend(); ++other) {
        const BoundBox::Colliders own = BoundBox::Overlap(**other, kProbedMask, BoundBox::kTolerance);
        if (!own.empty()) return {{own.front(), *other}};
    }
    return std::nullopt;
}

Bricks PieceNetworkObject::OverlapBoxTop_ParentList() const {
    const ScopedLayers probed(bricks, Layer::Probed);
    // The small margin brings in bricks that only touch the top. Those touching from below come in
    // as well, and the check of each candidate's underside sorts them out.
    Bricks found = PieceObject::OwnersOf(CollidersAround(kUp * kContactOffset));
    std::erase_if(found, [](const PieceObject* other) { return !other->BoxList().CheckOverlapBot(kProbedMask); });
    return found;
}

Bricks PieceNetworkObject::Overlap_ParentList() const {
    const ScopedLayers probed(bricks, Layer::Probed);
    // There is no second stage here, so a brick in a hollow of the model is returned even if it
    // touches none of its bricks.
    return PieceObject::OwnersOf(CollidersAround(kOne * kContactOffset));
}

}  // namespace kv
