#pragma once

#include "app/Options.h"

namespace kv {

/// The whole game on its engine. Its hub's scene takes over with the first frame.
class Game {
public:
    /// Throws StartupError.
    explicit Game(const Options& options);

    /// Plays in the window until the player quits.
    void Run();
    /// One frame, for a caller that keeps the clock itself.
    void RunFrame(double seconds) { engine.RunFrame(seconds); }

private:
    Engine engine;
};

}  // namespace kv
