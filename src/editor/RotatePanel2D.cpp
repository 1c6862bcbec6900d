#include "editor/RotatePanel2D.h"

#include "editor/rotate/RotateGizmo.h"
#include "history/ActionManager.h"
#include "history/SaveLoadGame.h"
#include "history/actions/PositionAction.h"
#include "model/GameManager.h"
#include "model/InputLock.h"
#include "model/PieceObject.h"
#include "model/SceneType.h"
#include "platform/scene/Fields.h"

namespace kv {
namespace {

constexpr float kLockSeconds = 0.2f;
constexpr float kTapClearance = 0.15f;  ///< From the circles, in units of the brick's depth in the view.

RotateGizmo* Gizmo() {
    return Published<RotateGizmo>::Get();
}

/// In the upgrade scene the panel also opens on a brick fixed to the ground, though no step then turns it.
bool MayOpen(const PieceObject& brick) {
    return !brick.isGroundLocked() || (CurrentSceneType() == SceneType::IsUpgrade && !brick.isRacingCar());
}

void TurnAboutOwnAxis(Vec3 axis, float degrees) {
    const PieceObject* selected = GameManager::SelectedPiece();
    if (selected && Gizmo() && Gizmo()->Rotate(selected->rotation() * axis, degrees)) Gizmo()->SetPivotPoint();
}

}  // namespace

void RotatePanel2D::Describe(Fields& fields) {
    fields.Action("OnRedClicked", [](float degrees) { TurnAboutOwnAxis(kRight, degrees); });
    fields.Action("OnGreenClicked", [](float degrees) { TurnAboutOwnAxis(kUp, degrees); });
    fields.Action("OnBlueClicked", [](float degrees) { TurnAboutOwnAxis(kForward, degrees); });
    fields.Action("ClosePanel", [this] { ClosePanel(); });
}

void RotatePanel2D::ToogleShow() {
    if (Object().IsActiveSelf()) return ClosePanel();
    PieceObject* selected = GameManager::SelectedPiece();
    if (selected && MayOpen(*selected) && Gizmo()) {
        Show(UIState::RotatePanel);
        Gizmo()->SetTarget(selected);
        SaveLoadGame::SetDirty();
        Replay::RotateAction::Push();
    }
    InputLock::Lock(kLockSeconds);
}

void RotatePanel2D::ClosePanel() {
    Close();
    InputLock::Lock(kLockSeconds);
    // Left open, a rotation that turned nothing would count as a step to undo.
    ActionHistory& history = ActionManager::Instance()->History();
    if (history.OpenTop<Replay::RotateAction>()) history.Flush();
}

void RotatePanel2D::OnDisable() {
    if (Gizmo()) Gizmo()->SetTarget(nullptr);
}

void RotatePanel2D::OnPointerClick(PointerEvent& event) {
    // The release that ends a drag along a circle is a click too, however far it has strayed.
    if (event.clickCount != 1 || !Gizmo() || Gizmo()->IsTurning()) return;
    if (Gizmo()->ClosestDistanceFromMouseToLines() > kTapClearance * Gizmo()->GetDistanceMultiplier()) ClosePanel();
}

}  // namespace kv
