/*
 * Brings the game up in a fixed order: the settings are completed, the engine is built from them,
 * and only then are components registered and the hub's scene loaded. Run hands that same engine
 * to the main loop.
 */
#include "app/Game.h"

#include <cstdlib>

#include "app/StartUp.h"
#include "platform/MainLoop.h"
#include "platform/device/Application.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Resources.h"
#include "vehicles/GameOptions.h"

namespace kv {
namespace {

/// Empty unless the variable holds an absolute path.
std::string FolderFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    // A relative path counts as unset; otherwise the place of the saves would depend on the
    // directory the game was started from.
    return value != nullptr && value[0] == '/' ? value : "";
}

std::string UserDataFolder() {
    // XDG_DATA_HOME=/data gives /data/korvalin. If it is unset or relative, HOME=/home/user gives
    // /home/user/.local/share/korvalin.
    if (const std::string data = FolderFromEnvironment("XDG_DATA_HOME"); !data.empty()) return data + "/korvalin";
    if (const std::string home = FolderFromEnvironment("HOME"); !home.empty()) return home + "/.local/share/korvalin";
    throw StartupError("there is no home folder for saved games; name a folder with --data-dir");
}

// Fills only what was left empty, so a folder given with --data-dir wins and the environment is
// not read at all.
EngineSettings Completed(EngineSettings settings) {
    if (settings.dataFolder.empty()) settings.dataFolder = UserDataFolder();
    if (settings.storeFile.empty()) settings.storeFile = Resources::DefaultFile();
    return settings;
}

}  // namespace

Game::Game(const Options& options) : engine(Completed(options.engine)) {
    Application::SetFullScreen(options.fullScreen);
    StartUp();
    Scene::Load(options.hub == Hub::Career ? "RaceMenu" : "StartMenu");
    GameOptions::UpdateAudioMixer();
}

void Game::Run() {
    RunMainLoop(engine);
}

}  // namespace kv
