/*
 * Ties the history to the running scene: it passes on undo and redo requests, drives the replay
 * player and tells listeners about edits. Each request goes through AcceptsUndo and then
 * BeginEdit, which readies the scene and returns the history to change. AfterUpdate reports the
 * edits of a frame together.
 */
#include "history/ActionManager.h"

#include <utility>

#include "history/ReplaySmooth.h"
#include "history/Seams.h"
#include "history/SlotSession.h"
#include "model/GameManager.h"
#include "model/InputLock.h"
#include "model/PieceObject.h"
#include "platform/core/ProcessState.h"
#include "platform/scene/Fields.h"

namespace kv {
namespace {

struct Career {
    std::string carName = "acar2";
};
ProcessState<Career> career;

bool IsDragging() {
    const PieceObject* selected = GameManager::SelectedPiece();
    return selected != nullptr && (selected->layer() == Layer::Dragged || selected->layer() == Layer::OverPalette);
}

}  // namespace

// The session is built on `history`, which therefore has to stay declared before it.
ActionManager::ActionManager() : session(std::make_unique<SlotSession>(history)) {}

// Defined here because the header only declares SlotSession, and unique_ptr needs the whole type
// to delete it.
ActionManager::~ActionManager() = default;

ActionManager* ActionManager::Instance() {
    return Published<ActionManager>::Get();
}

const std::string& ActionManager::CarName() {
    return career->carName;
}

void ActionManager::SetCarName(std::string name) {
    career->carName = std::move(name);
}

void ActionManager::Describe(Fields& fields) {
    fields("scenetype", scenetype);
    fields("animationCurve", player.animationCurve);
}

void ActionManager::OnCreate() {
    Published<ActionManager>::Set(*this);
    SetCurrentSceneType(scenetype);
    isReplay = GameManager::mode() == SaveLoadState::Mode::Replay;
    // The counterpart is the Wakeup in AfterLoad, once the scene stands.
    if (ISceneFader* fader = Published<ISceneFader>::Get()) fader->Sleep();
}

void ActionManager::Update() {
    if (isReplay) player.Update();
}

void ActionManager::AfterUpdate() {
    // Many edits in a frame give one signal. The flag is cleared first, so an edit made by a
    // listener is reported in the next frame.
    if (std::exchange(editedThisFrame, false)) BuildSceneSignals::Get().edited();
}

ActionHistory& ActionManager::BeginEdit() {
    ReplaySmooth::Finish();
    // This wait may empty the history, so a caller must look at the lists only after BeginEdit has
    // returned.
    session->AwaitSave();
    BuildSceneSignals::Get().beforeEdit();
    editedThisFrame = true;
    return history;
}

bool ActionManager::AcceptsUndo() const {
    return loaded && !isReplay && !InputLock::IsLocked() && !IsDragging();
}

void ActionManager::Undo() {
    if (AcceptsUndo()) BeginEdit().Undo();
}

void ActionManager::Redo() {
    if (AcceptsUndo()) BeginEdit().Redo();
}

int ActionManager::UndoCount() const {
    return isReplay ? 0 : history.GetUndoCountVisual();
}

int ActionManager::RedoCount() const {
    // In a replay the redo list holds the actions still to be played, which are not the player's
    // to redo.
    return isReplay ? 0 : static_cast<int>(history.redo.size());
}

}  // namespace kv
