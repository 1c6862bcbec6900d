/*
 * Publishes the scene's hub and keeps the level, save slot, mode, scores and selection in
 * process-wide state. The static accessors read and write that state directly, so they work
 * without a hub; only the tracker belongs to the instance. Selection changes should go through
 * SelectPiece, which keeps the layer, the previous selection and the signal in step.
 */
#include "model/GameManager.h"

#include "model/ObjectPool.h"
#include "model/PieceObject.h"
#include "platform/core/ProcessState.h"
#include "platform/core/Time.h"

namespace kv {
namespace {

struct CrossSceneState {
    std::string sceneName = "race05";
    int saveSlot = GameManager::kNoSlot;
    SaveLoadState::Mode mode = SaveLoadState::Mode::LoadGame;
    int scoreTerrain = 0;
    int scoreConnect = 0;
    Handle<PieceObject> selected;
    Handle<PieceObject> lastSelected;
    Signal<PieceObject*> selectionChanged;
};
ProcessState<CrossSceneState> state;

}  // namespace

void GameManager::OnCreate() {
    Published<GameManager>::Set(*this);
    ObjectPool::Current();
}

Tracker* GameManager::Tracker() {
    GameManager* hub = Instance();
    // The tracker is a member of the hub, so there is none to point to without one.
    return hub != nullptr ? &hub->tracker : nullptr;
}

bool GameManager::Pause() {
    // Any time scale below one half counts as paused, not just zero.
    return Time::Scale() < 0.5f;
}

const std::string& GameManager::SceneName() {
    return state->sceneName;
}

void GameManager::SetSceneName(std::string name) {
    state->sceneName = std::move(name);
}

int GameManager::SaveSlot() {
    return state->saveSlot;
}

void GameManager::SetSaveSlot(int slot) {
    state->saveSlot = slot;
}

SaveLoadState::Mode GameManager::mode() {
    return state->mode;
}

void GameManager::SetMode(SaveLoadState::Mode mode) {
    state->mode = mode;
}

int GameManager::scoreTerrain() {
    return state->scoreTerrain;
}

int GameManager::scoreConnect() {
    return state->scoreConnect;
}

void GameManager::SetScores(int terrain, int connect) {
    state->scoreTerrain = terrain;
    state->scoreConnect = connect;
}

PieceObject* GameManager::SelectedPiece() {
    return state->selected;
}

PieceObject* GameManager::LastSelectedPiece() {
    return state->lastSelected;
}

void GameManager::SelectPiece(PieceObject* brick) {
    PieceObject* before = state->selected;
    // Done before the comparison below, so that selecting the dragged brick again also puts it
    // back on its resting layer.
    if (before != nullptr && before->layer() == Layer::Dragged) before->SetLayer(Layer::Brick);
    // Choosing the same brick again raises no signal and does not overwrite the last selection
    // with the current one.
    if (brick == before) return;
    state->lastSelected = before;
    state->selected = brick;
    // Comes last, so that listeners find both selections up to date. After A, then B, then null,
    // the last selection is B.
    state->selectionChanged(brick);
}

Signal<PieceObject*>& GameManager::SelectionChanged() {
    return state->selectionChanged;
}

}  // namespace kv
