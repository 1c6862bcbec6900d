/*
 * Plays a recorded history forwards and backwards by redoing and undoing one action at a time.
 * Update picks the direction from the state, and WaitFor holds each action back until its time is
 * up, gliding the camera towards the action's bounds meanwhile. Reaching the end of the redo list
 * waits in PlayEnd; rewinding past the first action leaves for the start menu.
 */
#include "history/ReplayPlayer.h"

#include <algorithm>
#include <array>

#include "history/ActionHistory.h"
#include "history/Plausible.h"
#include "history/ReplayCamera.h"
#include "history/Seams.h"
#include "model/InputLock.h"
#include "model/Sound.h"
#include "platform/core/Published.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"

namespace kv {
namespace {

constexpr float kSlowestStep = 0.9f;                             ///< Seconds.
constexpr std::array kSpeeds{1.0f, 0.75f, 0.5f, 0.25f, 0.125f};  ///< Parts of that, by speed id from 1.
// At full speed a terrain action takes 0.9 * 0.301, about 0.27 seconds.
constexpr float kTerrainStep = 0.301f;                           ///< Part of another step.
constexpr float kCameraHold = 1;                                 ///< Seconds.

}  // namespace

void ReplayPlayer::SetState(State newState) {
    // At either end there is nothing to pause, and resuming would forget which way is left to go.
    if (newState == State::Pause) {
        // A second pause is ignored as well, so `lastPlay` is always a direction that Play can
        // resume.
        if (state != State::Play && state != State::Rewind) return;
        lastPlay = state;
    }
    // The top of the redo list is the action that Next was waiting for, and rewinding abandons it.
    if (newState == State::Rewind && !history.redo.empty()) history.redo.back()->EndPreview();
    state = newState;
    time = 0;
}

void ReplayPlayer::Play() {
    switch (state) {
        case State::Ready:
        case State::Rewind: return SetState(State::Play);
        // While running, the same call reverses the direction; only a paused replay goes on as
        // before.
        case State::Play:
        case State::PlayEnd: return SetState(State::Rewind);
        case State::Pause: return SetState(lastPlay);
        case State::None: return;
    }
}

void ReplayPlayer::Pause() {
    SetState(State::Pause);
}

void ReplayPlayer::AddSpeed(int add) {
    // Keeps the id within 1 to 5, which GetTime relies on when it indexes the table with the id
    // less one.
    speedId = std::clamp(speedId + add, 1, static_cast<int>(kSpeeds.size()));
}

void ReplayPlayer::LockReplayCamera() {
    cameraHold = kCameraHold;
}

void ReplayPlayer::Update() {
    if (InputLock::IsLocked()) {
        // Time spent under the lock counts towards the wait, so the next action may be due as soon
        // as the lock ends.
        time += Time::Delta();
    } else if (state == State::Play) {
        Next();
    } else if (state == State::Rewind) {
        Prev();
    } else if (state == State::Ready || state == State::PlayEnd) {
        BuildSceneSignals::Get().replayWaiting();
    }
}

void ReplayPlayer::Next() {
    if (history.redo.empty()) return SetState(State::PlayEnd);
    if (WaitFor(*history.redo.back())) history.Redo();
}

void ReplayPlayer::Prev() {
    if (history.undo.empty()) {
        SetState(State::Ready);
        Sound::Play(AudioName::close_menu_0);
        ISceneFader::ChangeScene("StartMenu");
    } else if (WaitFor(*history.undo.back())) {
        history.Undo();
    }
}

bool ReplayPlayer::WaitFor(Replay::BaseAction& action) {
    time += Time::Delta();
    const float duration = GetTime(action);
    const bool due = time >= duration;
    // A duration of 0 is due at once, so the division is never reached with it.
    MoveCamera(action, due ? 0 : 1 - time / duration);
    if (!due) return false;
    time = 0;
    // Sent here because the player changes the history directly, without ActionManager::BeginEdit.
    BuildSceneSignals::Get().beforeEdit();
    return true;
}

float ReplayPlayer::GetTime(const Replay::BaseAction& action) const {
    // A selection takes no time of its own and is carried out in the frame in which its turn
    // comes.
    if (action.Enum() == Replay::ActionEnum::SelectAction) return 0;
    return kSpeeds[speedId - 1] * kSlowestStep * (Replay::IsTerrainAction(action.Enum()) ? kTerrainStep : 1);
}

void ReplayPlayer::MoveCamera(Replay::BaseAction& action, float partLeft) {
    const IBuildCamera* buildCamera = Published<IBuildCamera>::Get();
    if (buildCamera == nullptr) return;
    const Camera& camera = buildCamera->GetCamera();

    // The path is worked out once per action. The pointer is only compared, never followed.
    if (&action != next) {
        next = &action;
        oldLocation = nextLocation = camera.Object().Position();
        const std::optional<Bounds> box = action.GetBounds();
        // Bounds that are not plausible are treated as none, and the camera then stays where it
        // is.
        nextBounds = box && IsPlausible(box->Min()) && IsPlausible(box->Max()) ? box : std::nullopt;
        if (nextBounds) nextLocation = ReplayCamera::FindNextLocation(camera, *nextBounds);
    }
    if (cameraHold > 0) {
        // Counts down only while an action is being waited for, not during a pause.
        cameraHold -= Time::Delta();
    } else {
        // `partLeft` falls from 1 to 0. Where the curve gives 1 the camera is at the old place,
        // where it gives 0 at the new one, and at 0.25 three quarters of the way.
        camera.Object().SetPosition(nextLocation + (oldLocation - nextLocation) * animationCurve.Evaluate(partLeft));
    }
}

}  // namespace kv
