/*
 * Records new bricks, new models and copies so that they can be undone, redone and replayed. A
 * live action works on a brick that already exists and executes at once; one read from a file
 * makes its brick on first need, either for a preview or in Forwards. Undo only hides the brick
 * and the handle keeps it for a redo, while Discard destroys it for good. A spawn stores the full
 * record with its ids, but a copy stores just its position and relies on the selection at replay
 * being the original.
 */
#include "history/actions/SpawnPiece.h"

#include <algorithm>
#include <set>

#include "history/Plausible.h"
#include "history/SaveLoadGame.h"
#include "history/actions/Edits.h"
#include "model/ByteConvert.h"
#include "model/GameManager.h"
#include "model/PieceNetworkObject.h"
#include "model/PieceObject.h"
#include "model/ResourcesManager.h"
#include "model/UniqueIds.h"

namespace kv::Replay {
namespace {

// The brick must belong to a model. The index is the brick's place in the model's list, which is
// how a respawned model finds the same brick again.
int IndexInModel(const PieceObject& brick) {
    const Bricks& bricks = brick.parent()->pieceList();
    return static_cast<int>(std::ranges::find(bricks, &brick) - bricks.begin());
}

/// The model's brick at `selected`, or its first when there is none there.
PieceObject* SpawnModel(const PieceNetwork& record, int selected) {
    const PieceNetworkObject* model = ResourcesManager::SpawnNetwork(record);
    if (model == nullptr) return nullptr;
    const Bricks& bricks = model->pieceList();
    return selected >= 0 && selected < std::ssize(bricks) ? bricks[selected] : bricks.front();
}

/// Spawning these would take no id from a brick that exists.
bool HaveFreeIds(std::span<const Piece> records) {
    std::set<int> ids;
    return std::ranges::all_of(records, [&](const Piece& record) {
        // An id of 0 or less claims nothing and passes. The insert also catches a repeat within
        // the record: of the ids 5, 0, 5 the last one fails.
        return record.id <= 0 || (UniqueIds::Find(record.id) == nullptr && ids.insert(record.id).second);
    });
}

/// A replay numbers a copy from the highest id that it has seen, and it never sees a brick that was made and destroyed
/// again, such as a failed drop.
bool ReplayWouldGiveSameIds(PieceObject& clone) {
    // If the copy's first id is 12, brick 11 must still exist. Had 11 been made and destroyed, a
    // replay that knows ids up to 10 would number the copy 11, and later actions that name 12
    // would miss it.
    const int idBefore = clone.First().IndexUnique() - 1;
    return UniqueIds::Find(idBefore) != nullptr;
}

void Hide(PieceObject* brick) {
    Edits::StopRotors(brick);
    if (brick != nullptr) brick->Delete();
}

}  // namespace

PieceObject* SpawnPiece::Push(Piece piece) {
    Edits::Begin();
    // Clears any id that came with the record, since the original may still stand.
    piece.id = 0;
    PieceObject* made = ResourcesManager::SpawnPiece(piece);
    if (made != nullptr) Begin(*made);
    return made;
}

PieceObject* SpawnPiece::Push(PieceNetwork model, int selected) {
    Edits::Begin();
    for (Piece& record : model.pieces) record.id = 0;
    PieceObject* made = SpawnModel(model, selected);
    if (made != nullptr) Begin(*made);
    return made;
}

void SpawnPiece::Adopt(PieceObject& made) {
    Begin(made);
    // Flushed at once, so the record is taken now and later drags become actions of their own.
    Edits::Begin().Flush();
    SaveLoadGame::SetDirty();
}

void SpawnPiece::Begin(PieceObject& made) {
    auto action = std::make_unique<SpawnPiece>();
    // Set before the execution: Prepare then finds the brick and does not spawn a second one.
    action->brick = made;
    Edits::Begin().Push(std::move(action)).Execute(/*undo=*/false);
}

void SpawnPiece::NoteDrag() {
    if (!brick) return;
    ++drags;
    dragStart = brick->position();
    dragStartRotation = brick->rotation();
}

bool SpawnPiece::RevertDrag() {
    // The first drag is the one from the palette, so there is no earlier place to return to. From
    // the second on, the brick goes back to the pose noted when that drag began.
    if (!brick || drags <= 1) return false;
    Edits::Place(*brick, dragStart, dragStartRotation);
    return true;
}

// Takes the record only when the action closes, so it holds the pose after all absorbed drags.
// Without a brick there is nothing to record.
bool SpawnPiece::Flushed() {
    if (!brick) return false;
    isNetwork = brick->parent() != nullptr;
    if (isNetwork) {
        Edits::StopRotors(brick);
        sIndex = IndexInModel(*brick);
        pn = brick->parent()->GetPieceNetwork();
    } else {
        piece = brick->GetPiece();
    }
    return true;
}

// Does nothing when the brick exists, hidden or not, which makes it cheap to call from both
// GetBounds and Forwards. Otherwise the record must pass both checks before anything is spawned,
// and a brick made here counts as a preview until Forwards claims it.
bool SpawnPiece::Prepare() {
    if (brick) return true;
    if (isNetwork) {
        if (IsPlausible(pn) && HaveFreeIds(pn.pieces)) brick = SpawnModel(pn, sIndex);
    } else if (IsPlausible(piece) && HaveFreeIds({&piece, 1})) {
        brick = ResourcesManager::SpawnPiece(piece);
    }
    previewed = brick != nullptr;
    return previewed;
}

bool SpawnPiece::Forwards() {
    if (!Prepare()) return false;
    // Claims the brick, so that a later EndPreview does not hide it.
    previewed = false;
    brick->UndoDelete();
    lastSelected = GameManager::SelectedPiece();
    GameManager::SelectPiece(brick);
    return true;
}

void SpawnPiece::Backwards() {
    Hide(brick);
    GameManager::SelectPiece(lastSelected);
}

std::optional<Bounds> SpawnPiece::GetBounds() {
    return Prepare() ? std::optional(brick->worldBoundsGroup()) : std::nullopt;
}

void SpawnPiece::EndPreview() {
    if (std::exchange(previewed, false)) Hide(brick);
}

void SpawnPiece::Discard() {
    if (brick) brick->Destroy_Complete();
}

void SpawnPiece::WriteBody(ByteWriter& writer) const {
    // The flag goes first because ReadBody needs it to know which record follows.
    isNetwork ? writer(isNetwork, sIndex, pn) : writer(isNetwork, piece);
}

void SpawnPiece::ReadBody(ByteReader& reader) {
    reader(isNetwork);
    isNetwork ? reader(sIndex, pn) : reader(piece);
}

void DuplicateAction::Push(PieceObject& clone) {
    // Done before the id test, which looks at the bricks that exist: undone actions may still hold
    // hidden ones.
    Edits::Begin().ClearRedoStack();
    // When ids would differ, the copy is stored as a full spawn, whose record carries the ids
    // themselves.
    if (!ReplayWouldGiveSameIds(clone)) return SpawnPiece::Adopt(clone);

    auto action = std::make_unique<DuplicateAction>();
    action->clone = clone;
    action->spawnPoint = clone.position();
    if (action->Forwards()) Edits::Record(std::move(action));
}

bool DuplicateAction::Forwards() {
    // The selection is the input here and is not saved, so a replay must have the original
    // selected at this point.
    source = GameManager::SelectedPiece();
    if (!source || source->isGroundLocked() || !IsPlausible(spawnPoint)) return false;
    // Empty only on the first execution of a replay; a live copy or a redo reuses the brick it
    // has.
    if (!clone) {
        clone = source->parent() != nullptr ? SpawnModel(source->parent()->Clone(), IndexInModel(*source))
                                            : ResourcesManager::SpawnPiece(source->Clone());
        if (!clone) return false;
    }
    clone->UndoDelete();
    Edits::Place(*clone, spawnPoint, clone->rotation());
    GameManager::SelectPiece(clone);
    return true;
}

void DuplicateAction::Backwards() {
    Hide(clone);
    GameManager::SelectPiece(source);
}

std::optional<Bounds> DuplicateAction::GetBounds() {
    const PieceObject* original = source ? source.Get() : GameManager::SelectedPiece();
    if (original == nullptr) return std::nullopt;
    Bounds both = original->worldBoundsGroup();
    // Shifts the original's box by the way from original to copy. With the original at x = 2, its
    // box centred on 3 and the copy at 10, the second box is centred on 11.
    both.Encapsulate(Bounds{both.center + spawnPoint - original->position(), both.extents});
    return both;
}

void DuplicateAction::Discard() {
    if (clone) clone->Destroy_Complete();
}

void DuplicateAction::WriteBody(ByteWriter& writer) const {
    writer(spawnPoint);
}

void DuplicateAction::ReadBody(ByteReader& reader) {
    reader(spawnPoint);
}

}  // namespace kv::Replay
