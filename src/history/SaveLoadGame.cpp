/*
 * Turns a request to start, load or replay into a mode and slot in GameManager and then changes to
 * the build scene, where SlotSession::LoadSave chooses what to read by them. A scene is saved
 * through the running ActionManager's session, which reports back later, while a car is saved
 * before the call returns. One process-wide flag tells of unsaved edits.
 */
#include "history/SaveLoadGame.h"

#include "history/ActionManager.h"
#include "history/Seams.h"
#include "history/SlotSession.h"
#include "model/GameManager.h"
#include "model/LibraryBrick.h"
#include "model/PieceNetworkObject.h"
#include "model/PieceObject.h"
#include "model/SaveFolder.h"
#include "model/SavedCar.h"
#include "platform/core/Assert.h"
#include "platform/core/ProcessState.h"

namespace kv {

SlotFiles::SlotFiles(int slot) {
    const std::string stem = SaveFolder::SavePath(std::to_string(slot));
    scene = stem + ".data";
    replay = stem + ".rep";
    thumbnail = stem + ".png";
}

namespace SaveLoadGame {
namespace {

ProcessState<bool> changedSinceSave;

void OpenBuildScene(SaveLoadState::Mode mode, int slot, AdLoadStyle style) {
    GameManager::SetMode(mode);
    // Mode and slot are set before the change, so that they are in place when the new scene starts
    // up.
    GameManager::SetSaveSlot(slot);
    ISceneFader::ChangeScene("TownA1_Local", style);
}

}  // namespace

bool Dirty() {
    return *changedSinceSave;
}

void SetDirty(bool dirty) {
    *changedSinceSave = dirty;
}

void StartNewGame(std::string level) {
    // A new game has no file to take its level from, so the name is set here; a loaded slot brings
    // its own.
    GameManager::SetSceneName(std::move(level));
    OpenBuildScene(SaveLoadState::Mode::NewGame, GameManager::kNoSlot, AdLoadStyle::LevelSelect);
}

void LoadGame(int slot) {
    OpenBuildScene(SaveLoadState::Mode::LoadGame, slot, AdLoadStyle::LoadGame);
}

void LoadReplay(int slot) {
    OpenBuildScene(SaveLoadState::Mode::Replay, slot, AdLoadStyle::LoadGame);
}

void ReportFailure() {
    if (IDialogs* dialogs = IDialogs::Get()) dialogs->ShowMessage("Could not save");
}

void SaveLocalScene(int slot, WriteQueue::Completion done) {
    ActionManager* manager = ActionManager::Instance();
    KV_ASSERT(manager != nullptr && manager->IsLoaded());
    // Comes before the capture, so that bricks hidden or displaced for show are back in place when
    // the scene is read.
    manager->BeginEdit();
    // `done` is empty by default, and SlotSession calls its completion untested, so this wrapper
    // has to do the test.
    manager->Session().Save(slot, [done = std::move(done)](bool written) {
        if (!written) ReportFailure();
        if (done) done(written);
    });
}

bool SaveCar(const std::string& name) {
    if (ActionManager* manager = ActionManager::Instance()) manager->BeginEdit();
    Tracker& tracker = *GameManager::Tracker();
    tracker.Validate();

    const PieceNetworkObject* car = nullptr;
    Bricks spare = tracker.pieceObjects();
    for (const PieceNetworkObject* model : tracker.networkObjects()) {
        if (model->isRacingCar()) {
            car = model;
        } else {
            spare.push_back(model->First());
        }
    }

    // The spare bricks go before either save, because the inventory is written along with the car.
    // After a failure the same list brings them back.
    for (PieceObject* brick : spare) brick->Delete();
    if (car != nullptr ? SavedCar::Save(name, car->Clone()) : LibraryBrick::SaveToDisk()) return true;
    for (PieceObject* brick : spare) brick->UndoDelete();
    ReportFailure();
    return false;
}

}  // namespace SaveLoadGame
}  // namespace kv
