#pragma once

#include "platform/math/Curve.h"
#include "platform/math/Geometry.h"

namespace kv {

class ActionHistory;

namespace Replay {
class BaseAction;
}

/// Plays a history step by step, from its redo list to its undo list or back, and flies the camera to each edit.
class ReplayPlayer {
public:
    /// None until a replay has loaded, and always outside one.
    enum class State { None, Ready, Play, Pause, Rewind, PlayEnd };

    explicit ReplayPlayer(ActionHistory& history) : history(history) {}

    [[nodiscard]] State GetState() const { return state; }
    void SetState(State newState);
    /// Starts, resumes, or turns round when running or at the end.
    void Play();
    void Pause();
    /// +1 is faster and -1 slower, among five speeds.
    void AddSpeed(int add);
    /// The player moved the camera: the flight leaves it alone for a second.
    void LockReplayCamera();

    /// What the camera is flying to, if that has bounds.
    [[nodiscard]] const std::optional<Bounds>& NextBounds() const { return nextBounds; }

    void Update();

    /// How much of a flight is left, by how much of its time is left: 1 at 1, and 0 at 0.
    Curve animationCurve;

private:
    void Next();
    void Prev();
    /// Runs the timer and the flight; true, with the scene ready for it, when `action` is due.
    bool WaitFor(Replay::BaseAction& action);
    [[nodiscard]] float GetTime(const Replay::BaseAction& action) const;
    void MoveCamera(Replay::BaseAction& action, float partLeft);

    ActionHistory& history;
    State state = State::None;
    State lastPlay = State::Play;
    int speedId = 2;
    float time = 0;        ///< Seconds spent on the current step.
    float cameraHold = 0;  ///< Seconds.

    const Replay::BaseAction* next = nullptr;  ///< What the camera is flying to.
    std::optional<Bounds> nextBounds;
    Vec3 oldLocation = kZero;
    Vec3 nextLocation = kZero;
};

}  // namespace kv
