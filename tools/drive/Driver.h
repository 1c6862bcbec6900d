#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/Game.h"
#include "platform/input/InputEvent.h"

namespace kv::drive {

/// The game on a fixed clock, one frame of its target rate after another. Only frames that someone looks at are drawn.
class Driver {
public:
    /// Runs the first frame, so that the hub's scene stands.
    Driver(const Options& options, std::optional<float> dpi);

    /// Throws ScriptError once the game has quit.
    void RunFrame();
    void RunDrawnFrame();
    void RunFor(float seconds);
    /// False when the condition still fails after a quarter of an hour of the game's time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& holds);
    /// Runs until that scene has faded in. Throws ScriptError.
    void AwaitScene(const std::string& name);

    /// Queues the event where the window would, and runs frames until the game has seen it.
    void Send(const InputEvent& event);

    [[nodiscard]] int FramesIn(float seconds) const;

private:
    Game game;
};

/// The scene is the current one, and the screen is neither fading in nor out.
[[nodiscard]] bool HasFadedIn(const std::string& scene);

}  // namespace kv::drive
