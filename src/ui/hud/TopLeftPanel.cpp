/*
 * Keeps the tool buttons in step with the selected brick and answers their clicks. A new selection
 * or an edit only sets a flag, and AfterUpdate turns it into one refresh. The clicks on a brick go
 * through ValidSelection, so they are ignored while input is locked. The play button's look is
 * chosen during the refresh, and a click acts on the look that is showing.
 */
#include "ui/hud/TopLeftPanel.h"

#include <utility>

#include "editor/Duplicator.h"
#include "editor/FloatingPanel2D.h"
#include "editor/InputManager.h"
#include "history/Seams.h"
#include "model/GameManager.h"
#include "model/PieceObject.h"
#include "model/SceneType.h"
#include "model/Sound.h"
#include "platform/render/Properties.h"
#include "platform/scene/Fields.h"
#include "vehicles/LiveMode.h"
#include "vehicles/Rotors.h"
#include "vehicles/VehicleTest.h"
#include "vehicles/WheelBase.h"

namespace kv {
namespace {

/// The selected brick, unless input is locked or the brick is on its way somewhere.
PieceObject* ValidSelection() {
    PieceObject* brick = GameManager::SelectedPiece();
    return brick && !InputManager::IsLocked() && brick->isLayerDefault() ? brick : nullptr;
}

void Show(SceneObject* button, bool shown) {
    if (button) button->SetActive(shown);
}

void OnCopyClick() {
    // A refused copy is heard as the fail sound; without a valid selection there is no sound at
    // all.
    if (ValidSelection()) Sound::Play(Duplicator::Duplicate() ? AudioName::switch_5 : AudioName::fail_3);
}

// One button both connects and disconnects. Connecting is tried first, and disconnecting only if
// that was impossible or failed. With just HasDisconnectPM true, TryDisconnect runs straight away,
// and the fail sound follows if it returns false.
void OnConnectClick() {
    const PieceObject* brick = ValidSelection();
    if (brick == nullptr || (CurrentSceneType() == SceneType::IsUpgrade && brick->isCarBase)) return;
    FloatingPanel2D::CheckConnectionAndDisconnect();
    const bool pins = FloatingPanel2D::HasCandidatesMM();
    // Settled before TryConnect runs, so the fallback rests on the same check as the attempt to
    // connect.
    const bool canDisconnect = pins || FloatingPanel2D::HasDisconnectPM();
    if ((pins || FloatingPanel2D::HasConnectPM()) && FloatingPanel2D::TryConnect()) return;
    if (canDisconnect && FloatingPanel2D::TryDisconnect()) return;
    Sound::Play(AudioName::fail_3);
}

}  // namespace

void TopLeftPanel::PlayLook::Describe(Fields& fields) {
    fields("icon", icon);
    fields("caption", caption);
}

void TopLeftPanel::Describe(Fields& fields) {
    fields("btnSwitch", btnSwitch);
    fields("btnConn", btnConn);
    fields("btnCopy", btnCopy);
    fields("btnShow", btnShow);
    fields("btnPlay", btnPlay);
    fields("playIcon", playIcon);
    fields("playCaption", playCaption);
    fields("plays", plays);
    fields.Action("OnSwitch", OnSwitch);
    fields.Action("OnCopyClick", OnCopyClick);
    fields.Action("OnConnectClick", OnConnectClick);
    fields.Action("OnPlayClick", [this] { OnPlayClick(); });
}

void TopLeftPanel::OnCreate() {
    GameManager::SelectionChanged().Connect(*this, [this](const PieceObject*) { stale = true; });
    BuildSceneSignals::Get().edited.Connect(*this, [this] { stale = true; });
}

void TopLeftPanel::AfterUpdate() {
    if (std::exchange(stale, false)) ShowSelectedBtn(GameManager::SelectedPiece());
}

// Refreshes at once and clears the flag, so that AfterUpdate does not repeat the work for changes
// already covered.
void TopLeftPanel::OnEnable() {
    stale = false;
    ShowSelectedBtn(GameManager::SelectedPiece());
}

void TopLeftPanel::ShowSelectedBtn(const PieceObject* brick) const {
    const bool replaying = InputManager::State() == InputManager::SceneType::Replay;
    // A replay counts as having no selection. Of the first four buttons only btnSwitch is then
    // left, since btnShow also needs the replay to be off.
    if (replaying) brick = nullptr;
    Show(btnSwitch, brick == nullptr);
    Show(btnShow, brick == nullptr && !replaying);
    Show(btnConn, brick && !brick->isCarBase);
    Show(btnCopy, brick && !brick->isGroundLocked());
    if (btnPlay) ShowPlayButton(brick);
}

// Called only where the scene has btnPlay, and such a scene must also supply the icon and the
// caption, which are used unchecked. A car takes the first look even if it has rotors too.
void TopLeftPanel::ShowPlayButton(const PieceObject* brick) const {
    const bool isCar = brick && isCarLockChecked(*brick);
    btnPlay->SetActive(isCar || (brick && hasRotor(*brick)));
    const PlayLook& look = isCar ? plays.front() : plays.back();
    playIcon->sprite = look.icon;
    playCaption->text = look.caption;
}

void TopLeftPanel::OnPlayClick() const {
    const PieceObject* brick = ValidSelection();
    PieceNetworkObject* model = brick ? brick->parent() : nullptr;
    if (model == nullptr) return;
    // The visible icon tells which command was promised, so the two looks need different sprites.
    if (playIcon->sprite == plays.front().icon) {
        VehicleTest::TestDrive(*model);
    } else if (!VehicleTest::TestHelicopter(*model) && GameManager::Live()) {
        GameManager::Live()->PlayRotor(*model);
    }
}

void TopLeftPanel::OnSwitch() {
    // Flips between 0 and 1: 1 - 0 is 1, and 1 - 1 is 0. Being a shader global, the value is not
    // tied to one panel, which lets the pie menu use the same switch.
    if (!InputManager::IsLocked()) ShaderGlobals().SetFloat("_Outline", 1 - ShaderGlobals().GetFloat("_Outline"));
}

}  // namespace kv
