/*
 * Decides which entries the menu offers at the moment it opens. CollectEntries takes the first
 * case that fits, from replay through selected brick to the plain scene, and the order within a
 * list is the order of the buttons around the ellipse. On the way the methods write the captions
 * that vary. DoAction later reads the Helicopter caption back, so text and command must stay in
 * step.
 */
#include "editor/FloatingPanel2D.h"
#include "history/ActionManager.h"
#include "model/GameManager.h"
#include "model/PieceObject.h"
#include "platform/gui/Text.h"
#include "ui/PauseTrigger.h"
#include "ui/hud/PieMenuSpawner.h"
#include "ui/hud/UIManager.h"
#include "vehicles/LiveMode.h"
#include "vehicles/Rotors.h"
#include "vehicles/WheelBase.h"

namespace kv {
namespace {

using enum PieMenuSpawner::ButtonName;

bool IsTesting() {
    const InputManager::SceneType state = InputManager::State();
    return state == InputManager::SceneType::TestDrive || state == InputManager::SceneType::Helicopter;
}

}  // namespace

PieMenuSpawner::Entries PieMenuSpawner::CollectEntries() const {
    // Replay is tested before the selection, so a brick that is still selected brings no editing
    // commands into a replay.
    if (InputManager::State() == InputManager::SceneType::Replay) return ReplayEntries();
    if (const PieceObject* brick = GameManager::SelectedPiece()) return BrickEntries(*brick);
    if (CurrentSceneType() == SceneType::IsUpgrade) return {Save, Quit};
    if (CurrentSceneType() == SceneType::IsRacing) {
        // Offers just the switch that would change something: with tilt steering on that is Minus,
        // which turns it off.
        return {FollowCam, BuildMode, ShowHUD, Quit, PauseTrigger::Accelerometer() ? Minus : Plus};
    }
    if (IsTesting()) return {BuildMode};
    return {Save, Quit, TakeSceenshot};
}

PieMenuSpawner::Entries PieMenuSpawner::ReplayEntries() const {
    // Asks the default state, because Show has already set the current one to PieMenu and the left
    // panel's flag can't be read from that.
    const ButtonName hudEntry = HasAnyFlags(GameManager::UI()->DefaultState(), UIState::LeftPanel) ? HideHUD : ShowHUD;
    switch (ActionManager::Instance()->Player().GetState()) {
        case ReplayPlayer::State::Ready: CaptionOf(Play).text = "Play"; return {Play, Quit};
        // One Play button serves three states, and its text stays until it is written again, so
        // each state that offers Play sets it.
        case ReplayPlayer::State::PlayEnd: CaptionOf(Play).text = "Rewind"; return {Play, Quit};
        case ReplayPlayer::State::Pause: CaptionOf(Play).text = "Resume"; return {Play, Quit, Plus, Minus, hudEntry};
        case ReplayPlayer::State::Play:
        case ReplayPlayer::State::Rewind: return {Pause, Quit, Plus, Minus, hudEntry};
        case ReplayPlayer::State::None: break;
    }
    return {Quit, Plus, Minus, hudEntry};
}

PieMenuSpawner::Entries PieMenuSpawner::BrickEntries(const PieceObject& brick) const {
    const bool upgrading = CurrentSceneType() == SceneType::IsUpgrade;
    if (brick.isCarBase) return upgrading ? Entries{Save, Quit} : Entries{Rotate, Delete, Duplicate, Save, Quit};

    // Must come before the Has... questions below, which go by what this check finds.
    FloatingPanel2D::CheckConnectionAndDisconnect();
    Entries entries;
    // MM candidates alone bring both Connect and Disconnect. In an upgrade, a brick that is not of
    // the racing car then gets six entries: Connect, Disconnect, Rotate, Delete, Save, Quit.
    if (FloatingPanel2D::HasCandidatesMM() || FloatingPanel2D::HasConnectPM()) entries.push_back(Connect);
    if (FloatingPanel2D::HasCandidatesMM() || FloatingPanel2D::HasDisconnectPM()) entries.push_back(Disconnect);
    if (upgrading) {
        if (!brick.isRacingCar()) entries.insert(entries.end(), {Rotate, Delete});
        entries.insert(entries.end(), {Save, Quit});
    } else if (brick.isGroundLocked()) {
        entries.insert(entries.end(), {Save, DisconnectWholeBlocks, Quit});
    } else {
        entries.insert(entries.end(), {Rotate, Delete, Duplicate, ModelEntry(brick)});
    }
    return entries;
}

PieMenuSpawner::ButtonName PieMenuSpawner::ModelEntry(const PieceObject& brick) const {
    if (IsTesting()) return BuildMode;
    // The car check comes first, so a model that passes both checks is offered as a car.
    if (isCarLockChecked(brick)) return TestDrive;
    const RotorCheck rotors = isHelicopterLockChecked(brick);
    if (rotors == RotorCheck::None) return Save;
    const bool spinning = GameManager::Live() && GameManager::Live()->HasRotor(*brick.parent());
    // Flyable wins over spinning: a model that can fly reads "Helicopter" even while its rotors
    // turn. Otherwise turning rotors give "Stop Rotor" and still ones "Start Rotor".
    CaptionOf(Helicopter).text = rotors == RotorCheck::Flyable ? HELICOPTER : spinning ? "Stop Rotor" : "Start Rotor";
    return Helicopter;
}

}  // namespace kv
