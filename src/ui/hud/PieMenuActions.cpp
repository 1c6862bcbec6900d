/*
 * Carries out the menu entry that was clicked. DoAction is one switch over the entry's name, and
 * several entries change meaning with the scene: Save, Quit, ShowHUD, Plus and Minus look at the
 * scene type first. The questions put a callback into the yes/no alert, so the scene is left from
 * the answer and not from the switch. Commands on a model start from the selected brick and work
 * on its parent.
 */
#include "editor/Duplicator.h"
#include "editor/FloatingPanel2D.h"
#include "editor/RotatePanel2D.h"
#include "history/ActionManager.h"
#include "history/SaveLoadGame.h"
#include "history/Seams.h"
#include "model/GameManager.h"
#include "model/LibraryBrick.h"
#include "model/PieceObject.h"
#include "model/Sound.h"
#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "platform/gui/Text.h"
#include "ui/AlertYesNo.h"
#include "ui/PauseTrigger.h"
#include "ui/hud/PieMenuSpawner.h"
#include "ui/hud/TopLeftPanel.h"
#include "ui/hud/UIManager.h"
#include "vehicles/CameraFollow.h"
#include "vehicles/LiveMode.h"

namespace kv {
namespace {

void LeaveToCareerHub() {
    Sound::Play(AudioName::close_menu_0);
    ISceneFader::ChangeScene("RaceMenu");
}

void AskToSaveCar() {
    const auto answer = [](bool yes) {
        // The save runs only on yes, and the scene is left only if it succeeds. After a failed
        // save the player stays with the unsaved car.
        if (yes && SaveLoadGame::SaveCar(ActionManager::CarName())) LeaveToCareerHub();
    };
    AlertYesNo::Instance().Show(answer, "Save Changes And Quit.");
}

void ShowRaceControls(bool shown) {
    if (const PauseTrigger* panel = PauseTrigger::Instance()) panel->Object().SetActive(shown);
}

// The race controls are hidden while the question is up, so the no branch has to bring them back.
// Yes sets the time scale to 1 before the scene changes.
void AskToQuitRace() {
    const auto answer = [](bool yes) {
        if (!yes) return ShowRaceControls(true);
        Time::SetScale(1);
        LeaveToCareerHub();
    };
    ShowRaceControls(false);
    AlertYesNo::Instance().Show(answer, "Quit To Menu !!?");
}

// TestDrive goes by the name alone; `flies` matters only for the Helicopter entry, where false
// means switching the rotors on the spot. Does nothing without a selected brick that has a parent.
void TestModel(PieMenuSpawner::ButtonName name, bool flies) {
    const PieceObject* brick = GameManager::SelectedPiece();
    PieceNetworkObject* model = brick ? brick->parent() : nullptr;
    if (model == nullptr) return;
    if (name == PieMenuSpawner::ButtonName::TestDrive) {
        VehicleTest::TestDrive(*model);
    } else if (flies) {
        VehicleTest::TestHelicopter(*model);
    } else if (LiveMode* live = GameManager::Live()) {
        live->PlayRotor(*model);
    }
}

void ChangeSpeed(int add) {
    ActionManager::Instance()->Player().AddSpeed(add);
}

}  // namespace

void AskToQuitUpgrade(bool endsGame) {
    // `endsGame` is captured by value because the answer may come after this function has
    // returned. Quitting the game returns early and skips the library reload.
    const auto answer = [endsGame](bool yes) {
        if (!yes) return;
        if (endsGame) return Application::Quit();
        LeaveToCareerHub();
        LibraryBrick::ReloadFromDisk();
    };
    AlertYesNo::Instance().Show(answer, "Quit Without Save !!?");
}

void PieMenuSpawner::DoAction(ButtonName name) const {
    UIManager& hud = *GameManager::UI();
    const bool building = CurrentSceneType() == SceneType::Legacy;
    const bool racing = CurrentSceneType() == SceneType::IsRacing;
    switch (name) {
        case ButtonName::Rotate:
            if (RotatePanel2D* panel = hud.RotatePanel()) panel->ToogleShow();
            return;
        case ButtonName::Connect: FloatingPanel2D::TryConnect(); return;
        case ButtonName::Disconnect: return FloatingPanel2D::DisconnectAction();
        case ButtonName::DisconnectWholeBlocks: return FloatingPanel2D::DisconnectFromGroundAction();
        case ButtonName::Delete: return hud.DoDelete();
        case ButtonName::Duplicate: Duplicator::Duplicate(); return;
        case ButtonName::Save: return building ? hud.ShowSaveLoad() : AskToSaveCar();
        case ButtonName::Quit: return building ? hud.QuitToMainMenu() : racing ? AskToQuitRace() : AskToQuitUpgrade();
        case ButtonName::ShowHUD: return racing ? TopLeftPanel::OnSwitch() : hud.TouchOn();
        case ButtonName::HideHUD: return hud.TouchOff();
        case ButtonName::TakeSceenshot: return hud.TakeScreenshotStart();
        case ButtonName::TestDrive:
        // The caption that ModelEntry wrote decides here: "Helicopter" starts a flight, while
        // "Start Rotor" or "Stop Rotor" reaches PlayRotor. Changing a caption in one place only
        // would break this.
        case ButtonName::Helicopter: return TestModel(name, CaptionOf(name).text == HELICOPTER);
        case ButtonName::BuildMode: return VehicleTest::ReturnBuildMode();
        case ButtonName::Play: return ActionManager::Instance()->Player().Play();
        case ButtonName::Pause: return ActionManager::Instance()->Player().Pause();
        case ButtonName::Plus: return racing ? PauseTrigger::SetAccelerometer(true) : ChangeSpeed(1);
        case ButtonName::Minus: return racing ? PauseTrigger::SetAccelerometer(false) : ChangeSpeed(-1);
        case ButtonName::FollowCam:
            if (CameraFollow* camera = CameraFollow::current()) camera->SwapCamera();
            return;
        // EntryAt gives End for a click beside the buttons, so such a click does nothing more.
        case ButtonName::End: return;
    }
}

}  // namespace kv
