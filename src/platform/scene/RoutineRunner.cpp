/*
 * Runs coroutines in slices: each wait stores its condition in the promise, and the runner's two
 * passes, after updates and after a physics step, resume those whose condition is met. Stopped
 * entries stay in the list until the end of a pass, which keeps indices valid while routines start
 * and stop one another.
 */
#include "platform/scene/RoutineRunner.h"

#include "platform/core/Time.h"

namespace kv {

// With zero seconds only the frame count holds it back, so it resumes in a later frame.
std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    return await_transform(Seconds(0));
}

std::suspend_always Routine::promise_type::await_transform(NextPhysicsStep) {
    wait = {.forPhysicsStep = true};
    return {};
}

// Waiting 0.5 s in frame 10 at time 2.0 needs both a frame after 10 and a time of at least 2.5.
std::suspend_always Routine::promise_type::await_transform(Seconds seconds) {
    wait = {.afterFrame = Time::FrameCount(), .untilTime = Time::Now() + seconds.duration};
    return {};
}

// Runs the routine up to its first wait before returning. The entry is allocated on its own, so
// `running` stays valid if the routine starts others and the vector grows.
RoutineId RoutineRunner::Start(Component& owner, Routine routine) {
    Running& running = *routines.emplace_back(std::make_unique<Running>());
    running.id = ++lastId;
    running.owner = owner;
    running.routine.emplace(std::move(routine));
    Resume(running);
    return running.id;
}

// Ending a routine runs the destructors of its locals, which may start others: hence the indices in these loops.

void RoutineRunner::Stop(RoutineId id) {
    for (std::size_t i = 0; i < routines.size(); ++i) {  // NOLINT(modernize-loop-convert)
        if (routines[i]->id == id) Stop(*routines[i]);
    }
}

void RoutineRunner::StopAllOf(const Component& owner) {
    for (std::size_t i = 0; i < routines.size(); ++i) {  // NOLINT(modernize-loop-convert)
        if (routines[i]->owner == &owner) Stop(*routines[i]);
    }
}

void RoutineRunner::ResumeAfterUpdates() {
    ResumeDue(false);
}

void RoutineRunner::ResumeAfterPhysicsStep() {
    ResumeDue(true);
}

void RoutineRunner::ResumeDue(bool physicsStep) {
    // Routines started during this pass lie beyond `count` and are first considered in the next
    // one.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
        Running& running = *routines[i];
        if (running.stopped) continue;
        const Routine::Wait& wait = running.routine->coroutine.promise().wait;
        const bool due = physicsStep || (Time::FrameCount() > wait.afterFrame && Time::Now() >= wait.untilTime);
        if (wait.forPhysicsStep == physicsStep && due) Resume(running);
    }
    std::erase_if(routines, [](const auto& running) { return running->stopped; });
}

void RoutineRunner::Resume(Running& running) {
    running.executing = true;
    running.routine->coroutine.resume();
    running.executing = false;
    if (running.stopped || running.routine->coroutine.done()) Stop(running);
}

void RoutineRunner::Stop(Running& running) {
    running.stopped = true;
    if (running.executing) return;  // It has stopped itself, and ends at its next wait.
    // Emptied before the coroutine is destroyed, so a local's destructor that stops this routine
    // again finds nothing left to end.
    const std::optional<Routine> ending = std::move(running.routine);
    running.routine.reset();
}

}  // namespace kv
