/*
 * Turns pointer events on one brick into selection, the pie menu and dragging while a local scene
 * is edited, and into pause and play during a replay. A press selects and leaves a flag that the
 * click after it consumes, so the two have to arrive in that order. Only a brick that is already
 * selected is handed to DragController, which does the moving.
 */
#include "editor/drag/PieceObjectDrag.h"

#include "editor/IHud.h"
#include "editor/IPieMenu.h"
#include "editor/InputManager.h"
#include "editor/drag/DragController.h"
#include "history/ActionManager.h"
#include "history/actions/SelectAction.h"
#include "model/GameManager.h"
#include "model/PieceObject.h"
#include "platform/core/ProcessState.h"

namespace kv {
namespace {

/// The last press changed the selection, so its click opens no menu.
ProcessState<bool> pressSelected;

bool IsEditing() {
    return InputManager::State() == InputManager::SceneType::LocalScene && !InputManager::IsLocked();
}

void TogglePieMenu(Vec2 screenPoint) {
    const IHud* hud = Published<IHud>::Get();
    if (hud && hud->PieMenu()) hud->PieMenu()->Show(screenPoint, false);
}

void ToggleReplay(ReplayPlayer& player, Vec2 screenPoint) {
    if (player.GetState() == ReplayPlayer::State::Ready || player.GetState() == ReplayPlayer::State::PlayEnd) return;
    const IHud* hud = Published<IHud>::Get();
    // Decided before the menu is toggled: an open menu means play and close, a closed one, or no
    // HUD, means pause.
    hud && hud->HasAnyFlags(UIState::PieMenu) ? player.Play() : player.Pause();
    TogglePieMenu(screenPoint);
}

}  // namespace

void PieceObjectDrag::OnPointerDown(PointerEvent& event) {
    if (IsEditing()) {
        // A room selects nothing. If nothing was selected before either, null equals null, the
        // flag is false and the tap opens the menu. The comparison must come before the push,
        // which changes the selection.
        PieceObject* selection = pieceObject.isRoom() ? nullptr : &pieceObject;
        *pressSelected = selection != GameManager::SelectedPiece();
        Replay::SelectAction::Push(selection);
    } else if (InputManager::State() == InputManager::SceneType::Replay) {
        ToggleReplay(ActionManager::Instance()->Player(), event.position);
    }
}

void PieceObjectDrag::OnPointerClick(PointerEvent& event) {
    if (IsEditing() && !std::exchange(*pressSelected, false)) TogglePieMenu(event.position);
}

void PieceObjectDrag::OnBeginDrag(PointerEvent& event) {
    // The brick follows the pointer, so its release would otherwise count as a tap on it.
    event.eligibleForClick = false;
    if (!IsEditing() || !event.IsLeft() || GameManager::SelectedPiece() != &pieceObject) return;
    if (pieceObject.isGroundLocked() || (CurrentSceneType() == SceneType::IsUpgrade && pieceObject.isRacingCar()))
        return;
    DragController::BeginDrag(event, pieceObject);
}

void PieceObjectDrag::OnDrag(PointerEvent& event) {
    if (event.IsLeft()) DragController::Drag();
}

void PieceObjectDrag::OnEndDrag(PointerEvent& event) {
    if (event.IsLeft()) DragController::EndDrag();
}

}  // namespace kv
