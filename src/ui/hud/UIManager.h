#pragma once

#include "editor/IHud.h"
#include "editor/InputManager.h"
#include "platform/scene/Component.h"
#include "vehicles/VehicleTest.h"

namespace kv {

class AlertManager;

/// The HUD of the build, upgrade and race scenes: it switches its panels by one set of flags, and carries the commands
/// that concern the whole scene.
///
/// Fields, each optional: the panels "LeftPanel", "TopCanvas", "FloatingPanel", "LastPanel", "RotatePanel", "PieMenu".
/// Actions: "ReplayButtonClicked", "ShowMenu".
class UIManager final : public Component, public IHud, public ITestDriveHud {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    [[nodiscard]] UIState State() const override { return state; }
    void SetState(UIState newState) override;
    /// What closing a panel returns to.
    [[nodiscard]] UIState DefaultState() const { return defaultState; }
    void ResetDefault() override { SetState(defaultState); }
    // Show and hide the left panel for good.
    void TouchOn();
    void TouchOff();

    [[nodiscard]] float ScaleFactor() const override;
    [[nodiscard]] float Dpi() const override;

    /// The buttons over the 3D view; in a race, the parent of the race's controls.
    [[nodiscard]] SceneObject* LeftPanel() const { return leftPanel; }
    [[nodiscard]] FloatingPanel2D* FloatingPanel() const override;
    [[nodiscard]] LastPanel2D* LastPanel() const override;
    [[nodiscard]] RotatePanel2D* RotatePanel() const override;
    [[nodiscard]] IPieMenu* PieMenu() const override;

    /// `type` is TestDrive or Helicopter.
    void ShowTestDrive(InputManager::SceneType type) override;
    void CloseTestDrive() override;
    void ShowReplay();
    void ShowSaveLoad();

    /// Asks first when there are unsaved changes.
    void QuitToMainMenu();
    void TakeScreenshotStart();
    void DoDelete() override;

private:
    void SaveReturnCallback();
    /// The window's close goes the way of Quit: where changes would be lost it asks the same question, after ending a
    /// test, and the answer Quit then ends the game. False when there is nothing to ask.
    bool AskBeforeClosing();
    void AskToQuit(bool endsGame);
    void QuitAlertCallback(AlertManager& alert, int index, bool endsGame);
    static void OnTakeScreenshotEnd(AlertManager& alert, int index);
    Routine TakeScreenshot();
    void ShowMenu();

    UIState state = UIState::IdleLocal;
    UIState defaultState = UIState::IdleLocal;
    Handle<SceneObject> leftPanel;
    Handle<SceneObject> topCanvas;
    Handle<SceneObject> floatingPanel;
    Handle<SceneObject> lastPanel;
    Handle<SceneObject> rotatePanel;
    Handle<SceneObject> pieMenu;
};

}  // namespace kv
