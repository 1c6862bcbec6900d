/*
 * Gives the actions their common way into the history and the scene: Begin before a change, Record
 * after it has succeeded. The other helpers find bricks, halt rotors and set poses.
 */
#include "history/actions/Edits.h"

#include "history/ActionManager.h"
#include "history/SaveLoadGame.h"
#include "history/Seams.h"
#include "model/IShadowMap.h"
#include "model/PieceNetworkObject.h"
#include "model/PieceObject.h"
#include "model/UniqueIds.h"
#include "platform/core/Assert.h"
#include "platform/core/Published.h"

namespace kv::Replay::Edits {

ActionHistory& Begin() {
    ActionManager* manager = ActionManager::Instance();
    KV_ASSERT(manager != nullptr);
    return manager->BeginEdit();
}

void Record(std::unique_ptr<BaseAction> applied) {
    Begin().Push(std::move(applied));
    SaveLoadGame::SetDirty();
}

// A deleted brick may still have its id, so an inactive object counts as absent.
PieceObject* FindStanding(int id) {
    PieceObject* brick = UniqueIds::Find(id);
    return brick != nullptr && brick->Object().IsActive() ? brick : nullptr;
}

// Does nothing for null, for a brick without a model, or when no rotor runner is published, so
// callers need not check.
void StopRotors(const PieceObject* brick) {
    IRotorRunner* rotors = Published<IRotorRunner>::Get();
    if (rotors != nullptr && brick != nullptr && brick->parent() != nullptr) rotors->RemoveRotor(*brick->parent());
}

void Place(PieceObject& brick, Vec3 position, Quat rotation) {
    brick.RemoveShadow();
    if (brick.parent() == nullptr) {
        brick.Object().SetPose(position, rotation);
    } else {
        if (rotation != brick.rotation()) brick.SetRotation(rotation);
        // The offset is measured after the turn, which may itself have shifted the brick. From x =
        // 5 to a target of x = 7 the whole model moves by 2.
        brick.root().Move(position - brick.position());
    }
    Shadows::AddRange(brick.Group());
}

}  // namespace kv::Replay::Edits
