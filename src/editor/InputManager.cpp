/*
 * Advances the input lock on each update and sends the keys to the handler for the current state:
 * editing, replay or driving. The editing route is a chain of early returns, so its order decides
 * what a press means: a hanging drag is ended first, then come Escape, an open dialog, Return, an
 * open panel and last the commands. The state lives in the published instance, while the helpers
 * look up the HUD and the dialog at each use because either may be absent.
 */
#include "editor/InputManager.h"

#include "editor/Duplicator.h"
#include "editor/FloatingPanel2D.h"
#include "editor/GridOverlay.h"
#include "editor/IDialog.h"
#include "editor/IHud.h"
#include "editor/IPieMenu.h"
#include "editor/Keymap.h"
#include "editor/MainCameraController.h"
#include "editor/RotatePanel2D.h"
#include "editor/camera/CameraKeys.h"
#include "editor/drag/DragController.h"
#include "editor/drag/PieceObjectDrag.h"
#include "history/ActionManager.h"
#include "history/Seams.h"
#include "history/actions/SelectAction.h"
#include "model/GameManager.h"
#include "model/InputLock.h"
#include "model/PieceObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

namespace kv {
namespace {

IHud* Hud() {
    return Published<IHud>::Get();
}

IPieMenu* PieMenu() {
    return Hud() ? Hud()->PieMenu() : nullptr;
}

void ShowPieMenuAtCenter() {
    if (IPieMenu* menu = PieMenu()) menu->ShowAtCenter();
}

void ToggleRotatePanel() {
    if (Hud() && Hud()->RotatePanel()) Hud()->RotatePanel()->ToogleShow();
}

bool IsDialogOpen() {
    const IDialog* dialog = Published<IDialog>::Get();
    return dialog != nullptr && dialog->IsOpen();
}

/// Puts the brush away; true when a dialog or a panel was open, and is now closed.
bool CloseWhatIsOpen() {
    // Putting the brush away does not count as closing something, so Escape with just the brush on
    // goes on to deselect and open the menu.
    GridOverlay::SetActive(false);
    if (IsDialogOpen()) {
        Published<IDialog>::Get()->Dismiss();
        return true;
    }
    if (!InputManager::IsBusy()) return false;
    InputManager::CloseBusy();
    return true;
}

/// For a release that never reached the brick. True while the selection is in the air.
bool EndHangingDrag() {
    // Both callers first make sure that the left button is up, so a brick still on the dragged
    // layer here has missed its release.
    const PieceObject* selected = GameManager::SelectedPiece();
    if (!selected || selected->layer() != Layer::Dragged) return false;
    DragController::EndDrag();
    return true;
}

void RouteControlKeys(const Keymap& keys) {
    ActionManager* actions = ActionManager::Instance();
    if (!actions) return;
    if (Input::WasPressed(keys.undo)) return actions->Undo();
    if (Input::WasPressed(keys.redo)) return actions->Redo();
    if (Input::WasPressed(keys.duplicate)) Duplicator::Duplicate();
}

void RouteCommands(const Keymap& keys) {
    if (Input::WasPressed(keys.focus)) {
        if (MainCameraController* camera = GameManager::Camera()) camera->Focus();
        return;
    }
    if (Input::WasPressed(keys.coloring)) return FloatingPanel2D::ColoringAction();
    if (Input::WasPressed(keys.connect)) return FloatingPanel2D::ConnectActionManual();
    if (Input::WasPressed(keys.disconnect)) return FloatingPanel2D::DisconnectAction();
    if (Input::WasPressed(keys.rotatePiece)) {
        GridOverlay::SetActive(false);
        return ToggleRotatePanel();
    }
    if (Input::WasPressed(keys.deleteKey)) {
        GridOverlay::SetActive(false);
        if (Hud()) Hud()->DoDelete();
        return;
    }
    // D is by default both duplicate and a camera key; this split keeps Control+D from steering
    // the camera. The keys tested above work with or without Control.
    Input::IsHeld(InputManager::kLeftControl) ? RouteControlKeys(keys) : MoveCameraByKeys(keys);
}

void RouteEditing(const Keymap& keys) {
    if (Input::IsHeld(MouseButton::Left) || InputLock::IsLocked()) return;
    // This comes before the returns below, so that the camera is also stopped when a dialog or a
    // panel keeps the keys from it.
    if (MainCameraController* camera = GameManager::Camera()) camera->Stop();
    if (EndHangingDrag()) return;
    // Escape is tested before the dialog check because it has to dismiss the dialog. Return comes
    // after the check, so it leaves a dialog open.
    if (Input::WasPressed(KeyCode::Escape)) return InputManager::Escape();
    if (IsDialogOpen()) return;
    if (Input::WasPressed(KeyCode::Return)) return InputManager::Enter();
    if (!InputManager::IsBusy()) return RouteCommands(keys);
    // Hud() is not null here, since IsBusy was true. Any new press closes the rotation panel and
    // does nothing else.
    if (GameManager::SelectedPiece() && Hud()->HasAnyFlags(UIState::RotatePanel) && Input::AnyPressed()) {
        ToggleRotatePanel();
    }
}

void RouteReplay(const Keymap& keys) {
    if (!Input::WasPressed(KeyCode::Escape)) return MoveCameraByKeys(keys);
    if (ActionManager* actions = ActionManager::Instance()) actions->Player().SetState(ReplayPlayer::State::Pause);
    ShowPieMenuAtCenter();
}

void RouteTestDrive(const Keymap& keys) {
    if (InputLock::IsLocked()) return;
    if (Input::WasPressed(KeyCode::Escape)) return InputManager::Escape();
    if (Input::WasPressed(keys.pieMenu) && PieMenu()) PieMenu()->Show(Input::MousePosition(), false);
}

}  // namespace

InputManager* InputManager::Instance() {
    return Published<InputManager>::Get();
}

InputManager::SceneType InputManager::State() {
    return Instance() ? Instance()->state : SceneType::StartScene;
}

void InputManager::SetState(SceneType state) {
    if (Instance()) Instance()->state = state;
}

void InputManager::Lock(float seconds) {
    InputLock::Lock(seconds);
}

bool InputManager::IsLocked() {
    return InputLock::IsLocked();
}

bool InputManager::IsBusy() {
    return Hud() != nullptr && Hud()->HasAnyFlags(UIState::Busy);
}

void InputManager::CloseBusy() {
    IHud* hud = Hud();
    if (!hud) return;
    if (hud->HasAnyFlags(UIState::RotatePanel) && hud->RotatePanel()) return hud->RotatePanel()->ClosePanel();
    if (hud->HasAnyFlags(UIState::LastPanel) && hud->LastPanel()) return hud->LastPanel()->UnRegister();
    if (hud->HasAnyFlags(UIState::PieMenu) && hud->PieMenu()) return hud->PieMenu()->Close();
    // Reached also when a flag is set for a panel that the HUD lacks; without the reset, IsBusy
    // could stay true and hold back the commands.
    hud->ResetDefault();
}

void InputManager::Enter() {
    if (CloseWhatIsOpen()) return;
    const PieceObject* selected = GameManager::SelectedPiece();
    if (selected && selected->isLayerDefault()) ShowPieMenuAtCenter();
}

void InputManager::Escape() {
    if (CloseWhatIsOpen()) return;
    const PieceObject* selected = GameManager::SelectedPiece();
    // A selected brick off the default layer, such as one in the middle of a drag, stays selected,
    // and no menu opens.
    if (selected && !selected->isLayerDefault()) return;
    Replay::SelectAction::Push(nullptr);
    ShowPieMenuAtCenter();
}

void InputManager::OnCreate() {
    Published<InputManager>::Set(*this);
    BuildSceneSignals::Get().loaded.Connect(*this, [this](bool isReplay) {
        if (!isReplay) state = SceneType::LocalScene;
    });
    // Inside this class SceneType means the nested enum, so the other one needs the kv:: prefix.
    // In a racing scene the bricks get no drag handler.
    if (CurrentSceneType() == kv::SceneType::IsRacing) return;
    PieceObject::Created().Connect(*this, [](PieceObject& brick) { brick.Object().Add<PieceObjectDrag>(brick); });
}

void InputManager::Update() {
    InputLock::Advance(Time::Delta());
    if (CurrentSceneType() == kv::SceneType::IsRacing) return;
    // Keys are routed once a key is held or something scrolls while the left button is up, and
    // from then on for good. Until then RouteEditing does not run, so a missed release is handled
    // here.
    if (!hasKeyboard && !Input::IsHeld(MouseButton::Left)) {
        hasKeyboard = Input::AnyHeld() || Input::ScrollDelta().y != 0;
        EndHangingDrag();
    }
    if (hasKeyboard) RouteKeys();
}

void InputManager::RouteKeys() const {
    switch (state) {
        case SceneType::StartScene: return;
        // The keymap is fetched anew on each update, so a rebound key works at once.
        case SceneType::LocalScene: return RouteEditing(Keymap::Current());
        case SceneType::Replay: return RouteReplay(Keymap::Current());
        case SceneType::TestDrive:
        case SceneType::Helicopter:
        case SceneType::LiveMode: return RouteTestDrive(Keymap::Current());
    }
}

}  // namespace kv
