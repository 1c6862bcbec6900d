/*
 * Moves, turns, pushes, deletes and restores bricks. When a brick belongs to a model, most calls
 * are handed to the model so that it acts as one body; a lone brick uses its own boxes and object.
 * Moves and turns of a lone brick renew its shadow entry, and the old entry has to go while the
 * bounds are still the old ones. Delete only deactivates, so UndoDelete can reverse it, while
 * Destroy_Complete is final.
 */
#include <algorithm>

#include "model/BuildArea.h"
#include "model/DataPieceObject.h"
#include "model/IShadowMap.h"
#include "model/LibraryBrick.h"
#include "model/PieceNetworkObject.h"
#include "model/PieceObject.h"
#include "model/SceneType.h"
#include "model/Sound.h"
#include "model/UniqueIds.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"

namespace kv {
namespace {

constexpr float kQuarterTurn = 90;

// Accepts a small error around each multiple of 90. 89.995 becomes 90.005 and leaves 0.005, which
// passes; 89.98 becomes 89.99 and leaves nearly 90, which does not.
bool IsOffQuarterTurn(float degrees) {
    return std::fmod(degrees + 0.01f, kQuarterTurn) > 0.015f;
}

void SnapToQuarterTurns(SceneObject& object) {
    const Vec3 angles = EulerAngles(object.Rotation());
    if (!IsOffQuarterTurn(angles.x) && !IsOffQuarterTurn(angles.y) && !IsOffQuarterTurn(angles.z)) return;
    // Takes the nearest quarter turn: 179.9 / 90 rounds to 2 and gives 180.
    const auto snap = [](float degrees) { return RoundToInt(degrees / kQuarterTurn) * kQuarterTurn; };
    object.SetRotation(Euler(snap(angles.x), snap(angles.y), snap(angles.z)));
    Log::Warning("Fixed Euler");
}

void ReturnToInventory(const Bricks& bricks) {
    if (CurrentSceneType() != SceneType::IsUpgrade) return;
    for (PieceObject* brick : bricks) LibraryBrick::DeleteFromScene(*brick);
}

}  // namespace

// A brick hit through several colliders is listed once, at its first hit; colliders without a
// brick are skipped.
Bricks PieceObject::OwnersOf(const BoundBox::Colliders& colliders) {
    Replay::QList<PieceObject> owners;
    for (const Collider* collider : colliders) {
        if (PieceObject* brick = Of(*collider)) owners.AddUniqueRef(*brick);
    }
    return owners.ToArray();
}

void PieceObject::AddForce(Vec3 move) {
    if (model != nullptr) return model->AddForce(move);
    // Must come before the move, since it removes the shadow by the current bounds.
    RemoveShadow();
    Shadows::AddRaw(*this);
    AddForceTesting(move);
}

void PieceObject::AddForceTesting(Vec3 move) {
    if (model != nullptr) return model->AddForceTesing(move);
    Object().Move(BuildArea::MaxBoxCheck(boundsAABB(), move));
}

void PieceObject::SetRotation(Quat target) {
    if (model == nullptr) return Object().SetRotation(target);
    // World rotation is the model's times the local one, so the inverse of the local part puts
    // this brick, not the model, at `target`. For a brick turned 90 degrees within its model and a
    // target of 180 about the same axis, the model gets 90.
    model->Object().SetRotation(target * Inverse(Object().LocalRotation()));
    model->SetDirty();
}

// The move that brings node `a` onto node `b`: from (1, 0, 0) to (1, 2, 0) it is (0, 2, 0).
Vec3 PieceObject::SnapToB(const NodePreDefine& a, const NodePreDefine& b) {
    return b.worldPosition() - a.worldPosition();
}

void PieceObject::Rotate(Vec3 worldAxis, float degrees) {
    if (model != nullptr) return model->Rotate(worldAxis, degrees);
    Sound::Play(AudioName::rotate);
    RemoveShadow();
    Shadows::AddRaw(*this);
    Object().Rotate(worldAxis, degrees);
    DataPieceObject::SetRotation(fullname(), rotation());
    while (OverlapBox2_Parent()) AddForce(kUp * kStudHeight);
    SnapToQuarterTurns(Object());
}

void PieceObject::Push(Vec3 move, const PieceNetworkObject* avoid) {
    if (model != nullptr) return model->Push(move, avoid);
    // The layer change lasts until this call returns, so it spans the further pushes that PushAll
    // starts.
    const ScopedLayer pushing(Object(), Layer::Pushed);
    PushAll(OwnersOf(boxes.Overlap(Mask::Resting)), move, avoid);
}

void PieceObject::PushAll(const Bricks& overlapped, Vec3 move, const PieceNetworkObject* avoid) {
    Replay::QList<PieceObject> hits;
    for (PieceObject* brick : overlapped) {
        // Meeting `avoid` calls off the whole push. Nothing has moved at this point, because hits
        // are gathered before the first move.
        if (avoid != nullptr && brick->model == avoid) return;
        if (!brick->isGroundLocked()) hits.AddUniqueRef(brick->First());
    }
    // All hits move before any of them pushes on, so each looks for overlaps with the others
    // already in their new places.
    for (PieceObject* hit : hits) hit->AddForce(move);
    for (PieceObject* hit : hits) hit->Push(move, avoid);
}

// Adds to `hits` what rests on this brick or model, and then what rests on that. Bricks already
// listed are not added again.
void PieceObject::GetTopGrounded(Replay::QList<PieceObject>& hits) {
    const std::size_t start = hits.Count();
    const Bricks resting =
        model != nullptr ? model->OverlapBoxTop_ParentList() : OwnersOf(boxes.OverlapTop(Mask::Resting));
    for (PieceObject* brick : resting) {
        const bool above = model != nullptr || brick->position().y > position().y;
        if (above && !brick->isGroundLocked()) hits.AddUniqueRef(brick->First());
    }
    // The end is fixed before the loop because the calls append to `hits`; each call walks the
    // entries that it added itself.
    for (std::size_t i = start, end = hits.Count(); i < end; ++i) hits[i]->GetTopGrounded(hits);
}

bool PieceObject::OverlapBox2_Parent() const {
    return model != nullptr ? model->CheckOverlap2() : boxes.CheckOverlap(Mask::Resting);
}

Bricks PieceObject::OverlapBox2_NonHide_ParentList(int ownLayer) const {
    return model != nullptr ? model->OverlapBox2_ParentList(ownLayer) : OwnersOf(boxes.Overlap(Mask::Resting));
}

std::optional<ColliderPair> PieceObject::OverlapGetPairs_Parent() const {
    return model != nullptr ? model->OverlapBox2_GetPairs(Mask::Resting) : boxes.FirstOverlapPair(Mask::Resting);
}

void PieceObject::Delete() {
    RemoveShadow();
    root().SetActive(false);
    ReturnToInventory(Group());
}

void PieceObject::UndoDelete() {
    const Bricks group = Group();
    Shadows::AddRange(group);
    root().SetActive(true);
    Track();
    if (CurrentSceneType() != SceneType::IsUpgrade) return;
    for (PieceObject* brick : group) LibraryBrick::UndoDelete(*brick);
}

void PieceObject::Destroy_Complete() {
    // An inactive object has been through Delete, which took its shadow away already.
    if (Object().IsActive()) RemoveShadow();
    ReturnToInventory(Group());
    if (model != nullptr) return model->SelfDestroy();
    UniqueIds::DestroyComplete(*this);
}

// True only when the state changes, so a caller can tell a first deletion from a repeated one.
bool PieceObject::SetDeleted(bool inInventory) {
    return std::exchange(deleted, inInventory) != inInventory;
}

void PieceObject::RemoveShadow() {
    Shadows::RemoveFirstOnly(First(), worldBoundsGroup());
}

}  // namespace kv
