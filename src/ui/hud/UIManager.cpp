/*
 * Runs the HUD as a set of flags: SetState stores the flags and switches each panel to match, and
 * a second set, the default, is what closing a panel returns to. Entering a test, a replay or the
 * save slots sets the input state and the HUD state together, and each has to be undone together
 * as well. Quit and the window's close share one question about unsaved changes. Questions are
 * answered through callbacks, so what follows an answer is found in the callback methods.
 */
#include "ui/hud/UIManager.h"

#include <fmt/core.h>

#include "editor/FloatingPanel2D.h"
#include "editor/MainCameraController.h"
#include "editor/RotatePanel2D.h"
#include "history/GallerySaver.h"
#include "history/ReplaySmooth.h"
#include "history/SaveLoadGame.h"
#include "history/Seams.h"
#include "history/actions/DeleteAction.h"
#include "model/GameManager.h"
#include "model/PieceObject.h"
#include "model/SceneType.h"
#include "model/Sound.h"
#include "platform/device/Application.h"
#include "platform/device/Screen.h"
#include "platform/gui/Canvas.h"
#include "platform/input/Input.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Scene.h"
#include "ui/AlertManager.h"
#include "ui/SaveLoadManager.h"
#include "ui/ScalerUI.h"
#include "ui/hud/PieMenuSpawner.h"
#include "vehicles/LiveCanvas.h"
#include "world/WallEmpty.h"

namespace kv {
namespace {

constexpr int kPhotoSamples = 8;

template <class T>
T* ComponentOf(SceneObject* panel) {
    return panel ? panel->Get<T>() : nullptr;
}

// Does nothing where there is no GameManager or its object has no walls.
void SetWalls(bool active) {
    const GameManager* hub = GameManager::Instance();
    if (auto* walls = hub ? hub->Object().Get<WallEmpty>() : nullptr) walls->SetActive(active);
}

void SetCameraActive(bool active) {
    if (const MainCameraController* camera = GameManager::Camera()) camera->Object().SetActive(active);
}

void LeaveToMainMenu() {
    Sound::Play(AudioName::close_menu_0);
    ISceneFader::ChangeScene("StartMenu");
}

}  // namespace

void UIManager::Describe(Fields& fields) {
    fields("LeftPanel", leftPanel);
    fields("TopCanvas", topCanvas);
    fields("FloatingPanel", floatingPanel);
    fields("LastPanel", lastPanel);
    fields("RotatePanel", rotatePanel);
    fields("PieMenu", pieMenu);
    fields.Action("ReplayButtonClicked", ReplaySmooth::Start);
    fields.Action("ShowMenu", [this] { ShowMenu(); });
}

void UIManager::OnCreate() {
    // The same object is published under three types, so that code knowing only one of the
    // interfaces can still reach it.
    Published<UIManager>::Set(*this);
    Published<IHud>::Set(*this);
    Published<ITestDriveHud>::Set(*this);

    BuildSceneSignals& signals = BuildSceneSignals::Get();
    signals.enableAll.Connect(*this, [this](bool enable) { Object().SetActive(enable); });
    signals.loaded.Connect(*this, [this](bool isReplay) {
        if (isReplay) ShowReplay();
    });
    signals.replayWaiting.Connect(*this, [this] {
        // The menu toggles, so asking for it while it is open would close it.
        if (state != UIState::PieMenu) ShowMenu();
    });
    // Once another listener has taken the request, the `||` stops here and no second question
    // appears.
    Application::CloseRequested().Connect(*this, [this](bool& taken) { taken = taken || AskBeforeClosing(); });
}

// The flags are stored first because HasAnyFlags goes by the current state. The state replaces the
// old one whole: setting PieMenu alone hides the other panels. Panels that the scene lacks are
// skipped.
void UIManager::SetState(UIState newState) {
    state = newState;
    for (const auto& [panel, flag] : {std::pair{leftPanel, UIState::LeftPanel},
                                      {topCanvas, UIState::TopPanel},
                                      {floatingPanel, UIState::FloatingPanel},
                                      {lastPanel, UIState::LastPanel},
                                      {rotatePanel, UIState::RotatePanel},
                                      {pieMenu, UIState::PieMenu}}) {
        if (panel) panel->SetActive(HasAnyFlags(flag));
    }
    LiveCanvas::SetActive(HasAnyFlags(UIState::LiveCanvas));
}

// Changes the default and not just the current state, so the panel is still there after a menu or
// a test has closed.
void UIManager::TouchOn() {
    defaultState = defaultState | UIState::LeftPanel;
    ResetDefault();
}

void UIManager::TouchOff() {
    defaultState = UnSetFlags(defaultState, UIState::LeftPanel);
    ResetDefault();
}

float UIManager::ScaleFactor() const {
    // Needs a Canvas on the HUD's own object; there is no fallback.
    return Object().Get<Canvas>()->ScaleFactor();
}

float UIManager::Dpi() const {
    return ScalerUI::Dpi();
}

FloatingPanel2D* UIManager::FloatingPanel() const {
    return ComponentOf<FloatingPanel2D>(floatingPanel);
}

LastPanel2D* UIManager::LastPanel() const {
    return ComponentOf<LastPanel2D>(lastPanel);
}

RotatePanel2D* UIManager::RotatePanel() const {
    return ComponentOf<RotatePanel2D>(rotatePanel);
}

IPieMenu* UIManager::PieMenu() const {
    return ComponentOf<PieMenuSpawner>(pieMenu);
}

void UIManager::ShowMenu() {
    if (IPieMenu* menu = PieMenu()) menu->ShowAtCenter();
}

// CloseTestDrive is the counterpart and takes back each of these four steps.
void UIManager::ShowTestDrive(InputManager::SceneType type) {
    Input::SetMultiTouch(true);
    InputManager::SetState(type);
    SetState(UIState::LiveCanvas);
    SetWalls(true);
}

void UIManager::CloseTestDrive() {
    // A race keeps multitouch on when its test drive closes.
    if (CurrentSceneType() != SceneType::IsRacing) Input::SetMultiTouch(false);
    InputManager::SetState(InputManager::SceneType::LocalScene);
    ResetDefault();
    SetWalls(false);
}

void UIManager::ShowReplay() {
    InputManager::SetState(InputManager::SceneType::Replay);
    // Replaces the default as well, so that closing the menu during a replay returns to the
    // replay's panels and not to the building ones.
    defaultState = UIState::IdleReplay;
    ResetDefault();
    SetWalls(false);
}

void UIManager::ShowSaveLoad() {
    // This input state also marks the slots as open, which QuitAlertCallback checks before opening
    // them. SaveReturnCallback sets it back and wakes the camera.
    InputManager::SetState(InputManager::SceneType::StartScene);
    SetCameraActive(false);
    SetState(UIState::Default);
    // The callback holds a handle and tests it, since the HUD may be gone by the time the slots
    // close.
    SaveLoadManager::Open(SaveLoadState::Mode::SaveGame, [hud = Handle(this)] {
        if (hud) hud->SaveReturnCallback();
    });
}

void UIManager::SaveReturnCallback() {
    InputManager::SetState(InputManager::SceneType::LocalScene);
    SetCameraActive(true);
    ResetDefault();
}

void UIManager::QuitToMainMenu() {
    // Asks only for unsaved changes in the plain building state. In a replay, for example, it
    // leaves at once even if the scene is dirty.
    if (!SaveLoadGame::Dirty() || InputManager::State() != InputManager::SceneType::LocalScene)
        return LeaveToMainMenu();
    AskToQuit(/*endsGame=*/false);
}

// True tells the caller that the close is taken, and the game then ends only from the answer.
// Without unsaved changes it returns false.
bool UIManager::AskBeforeClosing() {
    using enum InputManager::SceneType;
    const InputManager::SceneType input = InputManager::State();
    // A replay and a race keep nothing to lose, and a scene on its way out has already been left.
    if (!SaveLoadGame::Dirty() || input == Replay || CurrentSceneType() == SceneType::IsRacing || Scene::IsLoading())
        return false;
    if (input == TestDrive || input == Helicopter) VehicleTest::ReturnBuildMode();
    // An upgrade has its own yes/no question, while the building scene offers Save or Quit.
    CurrentSceneType() == SceneType::IsUpgrade ? AskToQuitUpgrade(/*endsGame=*/true) : AskToQuit(/*endsGame=*/true);
    return true;
}

void UIManager::AskToQuit(bool endsGame) {
    // The alert belongs to the scene, as this does.
    AlertManager::Show([this, endsGame](AlertManager& alert, int index) { QuitAlertCallback(alert, index, endsGame); },
                       "Your unsaved changes will be lost if you decide to quit", "Save", "Quit");
}

// The index follows the order of the labels: 0 is Save and 1 is Quit. Any other index merely
// closes the alert. Save opens the slots but does not quit afterwards.
void UIManager::QuitAlertCallback(AlertManager& alert, int index, bool endsGame) {
    alert.Close();
    if (index == 1) return endsGame ? Application::Quit() : LeaveToMainMenu();
    if (index != 0) return;
    Sound::Play(AudioName::click_1);
    // The window may have been closed with the slots already open.
    if (InputManager::State() != InputManager::SceneType::StartScene) ShowSaveLoad();
}

void UIManager::TakeScreenshotStart() {
    StartRoutine(TakeScreenshot());
}

Routine UIManager::TakeScreenshot() {
    // The size is read once, so the notice and the photo agree even if the window changes during
    // the wait.
    const int width = Screen::Width();
    const int height = Screen::Height();
    AlertManager::Instance().ShowContentOnly(fmt::format("Taking Photo At {}x{} ...", width, height));
    // Lets a frame pass with the notice up before the photo is taken. SavePhoto gives its result
    // directly, so this routine goes no further until it is done.
    co_await NextFrame();

    Sound::Play(AudioName::take_photo);
    if (GallerySaver::SavePhoto(width, height, kPhotoSamples)) {
        AlertManager::Show(OnTakeScreenshotEnd, "Saved file to your Pictures Folder", "Close", "Open");
    } else {
        // Here no new alert follows, so the notice has to be closed by hand.
        AlertManager::Instance().Close();
        if (IDialogs* dialogs = IDialogs::Get()) dialogs->ShowMessage("The photo could not be saved");
    }
}

void UIManager::OnTakeScreenshotEnd(AlertManager& alert, int index) {
    alert.Close();
    // Index 1 is Open. OpenLastPhoto is called only for that answer, and the message appears only
    // if it fails.
    if (index != 1 || GallerySaver::OpenLastPhoto()) return;
    if (IDialogs* dialogs = IDialogs::Get()) dialogs->ShowMessage("The photo could not be opened.");
}

// Checks for itself what may be deleted, because it can be reached through IHud as well as from
// the menu, whose lists already leave Delete out in these cases.
void UIManager::DoDelete() {
    PieceObject* brick = GameManager::SelectedPiece();
    if (brick == nullptr || brick->isGroundLocked()) return;
    if (CurrentSceneType() == SceneType::IsUpgrade && brick->isRacingCar()) return;
    Replay::DeleteAction::Push({brick});
    // Marks the scene as changed, which is what makes Quit and the window's close ask.
    SaveLoadGame::SetDirty();
}

}  // namespace kv
