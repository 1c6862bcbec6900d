/*
 * Moves actions between the undo and redo lists and keeps the two in step. A pushed action stays
 * open as the top of the undo list until a flush closes it or a cancel takes it back. Undo and
 * Redo first clear away an open selection, then move one action across and execute it.
 */
#include "history/ActionHistory.h"

#include "history/actions/SelectAction.h"

namespace kv {
namespace {

// Needs a non-empty `from`. The reference is to the action itself, not to its slot in the vector,
// so it outlives a reallocation of either list.
Replay::BaseAction& MoveTop(ActionHistory::List& from, ActionHistory::List& to) {
    to.push_back(std::move(from.back()));
    from.pop_back();
    return *to.back();
}

}  // namespace

void ActionHistory::Flush() {
    auto* open = OpenTop<Replay::BaseAction>();
    if (open == nullptr) return;
    // An action whose own Flush returns false does not stay in the history.
    if (!open->Flush()) undo.pop_back();
    // Only a change of the selection can be open with something left to redo, which would now hit the wrong brick.
    ClearRedoStack();
}

Replay::BaseAction& ActionHistory::Push(std::unique_ptr<Replay::BaseAction> action) {
    Flush();
    if (action->Enum() != Replay::ActionEnum::SelectAction) ClearRedoStack();
    return *undo.emplace_back(std::move(action));
}

void ActionHistory::ClearRedoStack() {
    for (const auto& action : redo) action->Discard();
    redo.clear();
}

void ActionHistory::CancelTop() {
    // The top must exist. It leaves the list before it is executed, so the list no longer holds it
    // while it is taken back.
    const auto top = std::move(undo.back());
    undo.pop_back();
    top->Execute(/*undo=*/true);
    if (top->Enum() != Replay::ActionEnum::SelectAction) ClearRedoStack();
    top->Discard();
}

void ActionHistory::RemoveUnusedSelectAction() {
    if (OpenTop<Replay::SelectAction>() != nullptr) CancelTop();
}

void ActionHistory::Undo() {
    RemoveUnusedSelectAction();
    Flush();
    if (!undo.empty()) MoveTop(undo, redo).Execute(/*undo=*/true);
}

void ActionHistory::Redo() {
    // Checked first, so that an open selection survives when there is nothing to redo. Flush is
    // not called here, because with an open top it would clear the list about to be used.
    if (redo.empty()) return;
    RemoveUnusedSelectAction();
    MoveTop(redo, undo).Execute(/*undo=*/false);
}

int ActionHistory::GetUndoCountVisual() const {
    // With three entries and an open selection on top this gives 2, since Undo cancels that
    // selection along with the step below it.
    return static_cast<int>(undo.size()) - (OpenTop<Replay::SelectAction>() != nullptr ? 1 : 0);
}

}  // namespace kv
