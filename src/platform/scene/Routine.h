#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace kv {

/// `co_await NextFrame()`: resumes after the updates of the next frame.
struct NextFrame {};
/// `co_await NextPhysicsStep()`: resumes at the end of the next physics step.
struct NextPhysicsStep {};
/// `co_await Seconds(0.5f)`: resumes in the first later frame by which that much game time has passed.
struct Seconds {
    explicit Seconds(float duration) : duration(duration) {}
    float duration;
};

/// Names a started routine; 0 names none.
using RoutineId = std::uint64_t;

/// A sequence that continues over several frames; see Component::StartRoutine. Pass its arguments by value, and never
/// write one as a lambda that captures: neither a reference nor a closure outlives the first wait.
class [[nodiscard]] Routine {
public:
    struct Wait {
        bool forPhysicsStep = false;
        int afterFrame = 0;
        float untilTime = 0;
    };

    struct promise_type {
        Wait wait;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(NextPhysicsStep);
        std::suspend_always await_transform(Seconds seconds);
    };

    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
    Routine& operator=(Routine&& other) = delete;
    ~Routine() {
        if (coroutine) coroutine.destroy();
    }

private:
    friend class RoutineRunner;
    explicit Routine(std::coroutine_handle<promise_type> coroutine) : coroutine(coroutine) {}

    std::coroutine_handle<promise_type> coroutine;
};

}  // namespace kv
