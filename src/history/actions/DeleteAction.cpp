/*
 * Deletes a group of bricks as one edit, by id, and brings them back on undo. Push fills the ids
 * and ReadBody does so in a replay, after which both rely on the same Forwards.
 */
#include "history/actions/DeleteAction.h"

#include <algorithm>

#include "history/actions/Edits.h"
#include "model/ByteConvert.h"
#include "model/GameManager.h"
#include "model/PieceObject.h"
#include "model/UniqueIds.h"

namespace kv::Replay {

void DeleteAction::Push(const Bricks& bricks) {
    Edits::Begin().Flush();
    auto action = std::make_unique<DeleteAction>();
    for (const PieceObject* brick : bricks) action->group.push_back(brick->IndexUnique());
    if (action->Forwards()) Edits::Record(std::move(action));
}

bool DeleteAction::Forwards() {
    Bricks bricks;
    std::ranges::transform(group, std::back_inserter(bricks), Edits::FindStanding);
    const auto cannotGo = [](const PieceObject* brick) { return brick == nullptr || brick->isGroundLocked(); };
    // Everything is checked before the first brick goes, so one missing or ground-locked brick
    // refuses the whole delete. Refusing an empty group also lets Backwards use group.front().
    if (bricks.empty() || std::ranges::any_of(bricks, cannotGo)) return false;

    for (PieceObject* brick : bricks) {
        Edits::StopRotors(brick);
        brick->Delete();
    }
    GameManager::SelectPiece(nullptr);
    return true;
}

void DeleteAction::Backwards() {
    for (const int id : group) {
        // Looked up without FindStanding, which would return null for a brick that is still
        // hidden.
        if (PieceObject* brick = UniqueIds::Find(id)) brick->UndoDelete();
    }
    GameManager::SelectPiece(UniqueIds::Find(group.front()));
}

void DeleteAction::WriteBody(ByteWriter& writer) const {
    writer(group);
}

void DeleteAction::ReadBody(ByteReader& reader) {
    reader(group);
}

}  // namespace kv::Replay
