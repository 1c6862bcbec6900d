/*
 * Opens the other screens from the hub's main menu and gets the menu back afterwards. The actions
 * for loading, replay, controls and options pass the result of StepAside to the screen they open:
 * the call hides the panel at once, and the function it returns shows it again. NewGame changes
 * the scene instead, so it needs no way back.
 */
#include "ui/menus/StartMenuCanvas.h"

#include "history/Seams.h"
#include "model/Sound.h"
#include "platform/device/Application.h"
#include "platform/scene/Fields.h"
#include "ui/SaveLoadManager.h"
#include "ui/menus/ControlsCanvas.h"
#include "ui/menus/HubStart.h"
#include "ui/menus/OptionsCanvas.h"
#include "ui/palette/UserPrefabItems.h"

namespace kv {
namespace {

constexpr float kRewardedDelay = 0.25f;

void NewGame() {
    Sound::Play(AudioName::play_2);
    ISceneFader::ChangeScene("LevelSelect");
}

}  // namespace

void StartMenuCanvas::Describe(Fields& fields) {
    fields.Required("mainPanel", mainPanel);
    fields.Action("NewGame", NewGame);
    fields.Action("LoadGame", [this] { SaveLoadManager::Open(SaveLoadState::Mode::LoadGame, StepAside()); });
    fields.Action("Replay", [this] { SaveLoadManager::Open(SaveLoadState::Mode::Replay, StepAside()); });
    fields.Action("Controls", [this] {
        Sound::Play(AudioName::click_3);
        ControlsCanvas::Spawn().Show(StepAside());
    });
    fields.Action("Option", [this] {
        Sound::Play(AudioName::click_3);
        OptionsCanvas::Spawn().Show(StepAside());
    });
    fields.Action("Quit", Application::Quit);
}

void StartMenuCanvas::OnStart() {
    StartHub(*this, kRewardedDelay);
    UserPrefabItems::CopyResource();
}

std::function<void()> StartMenuCanvas::StepAside() const {
    mainPanel->SetActive(false);
    // Holds its own copy of the handle, not `this`, and tests it, since the panel may be gone by
    // the time the other screen closes.
    return [panel = mainPanel] {
        if (panel) panel->SetActive(true);
    };
}

}  // namespace kv
