#pragma once

#include <ctime>
#include <optional>

namespace kv {

/// The game's clock, in seconds. It moves only when the engine runs a frame, so equal frames give equal runs.
namespace Time {

constexpr float kStep = 0.02f;            ///< One physics step.
constexpr float kMaxFrame = 1.0f / 3.0f;  ///< A longer frame counts as this long.

/// Scaled length of this frame; inside a physics step, kStep.
[[nodiscard]] float Delta();
[[nodiscard]] float UnscaledDelta();
/// Scaled time since start-up; inside a physics step, the time of that step.
[[nodiscard]] float Now();
[[nodiscard]] float Unscaled();
/// Time since start-up, neither scaled nor capped.
[[nodiscard]] float Real();
/// Scaled time since the current scene took over.
[[nodiscard]] float SinceSceneLoad();
[[nodiscard]] int FrameCount();

[[nodiscard]] float Scale();
/// Takes effect with the next frame.
void SetScale(float scale);

/// How far this frame lies between the last physics step and the next, from 0 to 1.
[[nodiscard]] float StepFraction();

// Called by the engine.
void BeginFrame(double realSeconds);
/// Enters the next physics step that is due; false, and back on frame time, when none is.
bool NextStep();
void MarkSceneLoad();

}  // namespace Time

/// The date and the time of day.
namespace Calendar {

[[nodiscard]] std::time_t Now();
[[nodiscard]] std::tm Local(std::time_t time);
/// Replaces the system's calendar by one that read `start` at start-up and follows Time::Real.
void Replace(std::optional<std::time_t> start);

}  // namespace Calendar
}  // namespace kv
