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

    /// One whole frame, which lasts `seconds` of real time. While the window is out of sight the frame only takes the
    /// input, and the seconds do not count.
    void RunFrame(double seconds);

private:
    /// True while the game stands still.
    bool HoldStill(bool still);
    void RunPhysicsSteps();

    bool standingStill = false;
};

}  // namespace kv
