#pragma once

#include "platform/core/EngineSettings.h"

namespace kv {

/// Starts the platform's services, runs frames, and leaves nothing behind. Only one lives at a time.
class Engine {
public:
    /// Throws StartupError.
    explicit Engine(const EngineSettings& settings);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// One whole frame, which lasts `seconds` of real time.
    void RunFrame(double seconds);

private:
    void RunPhysicsSteps();
};

}  // namespace kv
