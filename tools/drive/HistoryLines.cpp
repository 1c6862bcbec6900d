/*
 * Opens, loads, replays and saves levels for a script, and dumps the undo history and the replay's
 * state. Open, Load and OpenReplay start the change through SaveLoadGame and then leave it to
 * AwaitNextScene to run frames until the new scene is ready. A scene without an ActionManager is a
 * normal case for the dump values.
 */
#include "drive/Driver.h"
#include "drive/Vocabulary.h"
#include "history/ActionManager.h"
#include "history/SaveLoadGame.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace kv::drive {
namespace {

/// Runs until whichever scene comes next has faded in: the build scene, or the start menu when the files are unusable.
void AwaitNextScene(Driver& driver) {
    // Kept from before the first frame runs: the handle turns empty when the old scene's object is
    // gone. The name alone could not show the change when the same scene is loaded again.
    const Handle<SceneObject> old = Scene::Roots().empty() ? nullptr : Scene::Roots().back();
    const auto stands = [&] {
        const ActionManager* manager = ActionManager::Instance();
        return !old && HasFadedIn(Scene::Name()) && (manager == nullptr || manager->IsLoaded());
    };
    if (!driver.RunUntil(stands)) throw ScriptError("no scene faded in");
}

void Open(Driver& driver, Arguments& words) {
    const std::string level = words.Word();
    SaveLoadGame::StartNewGame(level);
    AwaitNextScene(driver);
    if (ActionManager::Instance() == nullptr) throw ScriptError("the level " + level + " cannot be opened");
}

void Load(Driver& driver, Arguments& words) {
    SaveLoadGame::LoadGame(words.Integer());
    AwaitNextScene(driver);
}

void OpenReplay(Driver& driver, Arguments& words) {
    SaveLoadGame::LoadReplay(words.Integer());
    AwaitNextScene(driver);
}

void Save(Driver& driver, Arguments& words) {
    const int slot = words.Integer();
    ActionManager* manager = ActionManager::Instance();
    if (manager == nullptr || !manager->IsLoaded() || CurrentSceneType() != SceneType::Legacy ||
        manager->Player().GetState() != ReplayPlayer::State::None) {
        // Saving needs a loaded manager, a scene of the Legacy type and no replay under way.
        throw ScriptError("no scene is being built");
    }
    SaveLoadGame::SaveLocalScene(slot);
    // RunFrame ends by finishing the write queue, so writes queued by the save are done when the
    // line returns.
    driver.RunFrame();
}

Json CountOf(int (ActionManager::*count)() const) {
    const ActionManager* manager = ActionManager::Instance();
    return manager != nullptr ? (manager->*count)() : 0;
}

Json ReplayState() {
    // Indexed by the state's numeric value, so the names must keep the order of
    // ReplayPlayer::State. Without a manager, index 0 gives "None".
    constexpr std::array kNames{"None", "Ready", "Play", "Pause", "Rewind", "PlayEnd"};
    ActionManager* manager = ActionManager::Instance();
    return kNames[manager != nullptr ? static_cast<std::size_t>(manager->Player().GetState()) : 0];
}

const Line openLine("open", Open);
const Line loadLine("load", Load);
const Line replayLine("replay", OpenReplay);
const Line saveLine("save", Save);

const DumpValue undo("undo", [] { return CountOf(&ActionManager::UndoCount); });
const DumpValue redo("redo", [] { return CountOf(&ActionManager::RedoCount); });
const DumpValue dirty("dirty", [] { return Json(SaveLoadGame::Dirty()); });
const DumpValue replay("replay", ReplayState);

}  // namespace
}  // namespace kv::drive
