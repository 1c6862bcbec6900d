/*
 * Makes a change of selection an undoable step that names its brick by id, so that a replay can
 * find the brick again. Push drops requests that change nothing, then executes a new action;
 * Forwards notes the previous selection and Backwards restores it.
 */
#include "history/actions/SelectAction.h"

#include "history/actions/Edits.h"
#include "model/ByteConvert.h"
#include "model/GameManager.h"
#include "model/PieceObject.h"
#include "platform/core/Log.h"

namespace kv::Replay {

void SelectAction::Push(PieceObject* newSelect) {
    if (newSelect != nullptr && newSelect->isRoom()) newSelect = nullptr;
    if (newSelect == GameManager::SelectedPiece()) return;
    ActionHistory& history = Edits::Begin();
    history.RemoveUnusedSelectAction();
    history.Flush();
    // Asked again because the history calls above may themselves have changed the selection.
    if (newSelect == GameManager::SelectedPiece()) return;

    auto action = std::make_unique<SelectAction>();
    action->newIndex = newSelect != nullptr ? newSelect->IndexUnique() : 0;
    history.Push(std::move(action)).Execute(/*undo=*/false);
}

bool SelectAction::Forwards() {
    PieceObject* brick = Edits::FindStanding(newIndex);
    // The edits that follow were meant for the missing brick: with nothing selected they cannot hit another.
    if (brick == nullptr && newIndex != 0) Log::Warning("Skipped the selection of the missing brick {}", newIndex);
    oldSelection = GameManager::SelectedPiece();
    GameManager::SelectPiece(brick);
    return true;
}

void SelectAction::Backwards() {
    GameManager::SelectPiece(oldSelection);
}

std::optional<Bounds> SelectAction::GetBounds() {
    const PieceObject* brick = Edits::FindStanding(newIndex);
    if (brick == nullptr) return std::nullopt;

    // Of a large model, only a window around the brick.
    constexpr float kSurroundings = 8;
    const Bounds whole = brick->worldBoundsGroup();
    // On an axis where the model's extent is 30 and the brick's 1, the window's is min(30, 9) = 9
    // and the slack 21, so the window stays inside the model. A model extent of 5 leaves slack 0,
    // which centres the window on the model.
    const Vec3 extents = glm::min(whole.extents, brick->boundsAABB().extents + kSurroundings);
    const Vec3 slack = whole.extents - extents;
    return Bounds{glm::clamp(brick->position(), whole.center - slack, whole.center + slack), extents};
}

void SelectAction::WriteBody(ByteWriter& writer) const {
    writer(newIndex);
}

void SelectAction::ReadBody(ByteReader& reader) {
    reader(newIndex);
}

}  // namespace kv::Replay
