/*
 * Keeps the game's clocks in one shared state. BeginFrame moves them on by a frame; NextStep,
 * called until it returns false, then goes through the physics steps that are due, and Delta and
 * Now answer for the step meanwhile. Sums are kept as doubles and narrowed to float only when
 * handed out.
 */
#include "platform/core/Time.h"

#include <algorithm>

#include "platform/core/ProcessState.h"

namespace kv {
namespace {

// Closer to 0.02 than the float kStep, whose error would grow with the number of steps.
constexpr double kExactStep = 0.02;
constexpr double kRoundingSlack = 1e-7;  ///< So that frames of one step's length each get exactly one step.

struct Clock {
    double real = 0;
    double unscaled = 0;
    double scaled = 0;
    double sceneLoad = 0;
    long steps = 0;
    float unscaledDelta = 0;
    float delta = 0;
    float scale = 1;
    int frames = 0;
    bool inStep = false;
    std::optional<std::time_t> calendarStart;

    [[nodiscard]] double StepTime() const { return static_cast<double>(steps) * kExactStep; }
    [[nodiscard]] double Now() const { return inStep ? StepTime() : scaled; }
};
ProcessState<Clock> state;

}  // namespace

float Time::Delta() {
    return state->inStep ? kStep : state->delta;
}
float Time::UnscaledDelta() {
    return state->unscaledDelta;
}
float Time::Now() {
    return static_cast<float>(state->Now());
}
float Time::Unscaled() {
    return static_cast<float>(state->unscaled);
}
float Time::Real() {
    return static_cast<float>(state->real);
}
float Time::SinceSceneLoad() {
    // A step can lie behind the frame time noted at the load: 1.02 against 1.03 gives 0, not
    // -0.01.
    return static_cast<float>(std::max(0.0, state->Now() - state->sceneLoad));
}
int Time::FrameCount() {
    return state->frames;
}
float Time::Scale() {
    return state->scale;
}
void Time::SetScale(float scale) {
    state->scale = std::max(scale, 0.0f);
}

float Time::StepFraction() {
    // With 0.05 seconds passed and two steps taken, this is (0.05 - 0.04) / 0.02 = 0.5. The
    // rounding slack can put a step slightly ahead of the frame, hence the lower clamp.
    return static_cast<float>(std::clamp((state->scaled - state->StepTime()) / kExactStep, 0.0, 1.0));
}

void Time::BeginFrame(double realSeconds) {
    // A stall of 2 seconds adds 2 to the real clock but a third of a second to the unscaled one,
    // so at scale 1 it brings 16 or 17 steps rather than 100.
    const double capped = std::min<double>(realSeconds, kMaxFrame);
    state->real += realSeconds;
    state->unscaled += capped;
    state->scaled += capped * state->scale;
    state->unscaledDelta = static_cast<float>(capped);
    state->delta = static_cast<float>(capped * state->scale);
    ++state->frames;
}

bool Time::NextStep() {
    // A step is due once its end is reached: at 0.05 seconds those ending at 0.02 and 0.04 run,
    // and the one ending at 0.06 waits.
    state->inStep = state->StepTime() + kExactStep <= state->scaled + kRoundingSlack;
    if (state->inStep) ++state->steps;
    return state->inStep;
}

void Time::MarkSceneLoad() {
    state->sceneLoad = state->scaled;
}

std::time_t Calendar::Now() {
    return state->calendarStart ? *state->calendarStart + static_cast<std::time_t>(state->real) : std::time(nullptr);
}

std::tm Calendar::Local(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    return local;
}

void Calendar::Replace(std::optional<std::time_t> start) {
    // As part of the resettable state, this is undone by ResetProcessState; an empty `start` also
    // brings the system's calendar back.
    state->calendarStart = start;
}

}  // namespace kv
