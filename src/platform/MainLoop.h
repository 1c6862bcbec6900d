#pragma once

namespace kv {

class Engine;

/// Runs frames in the open window, at the application's target rate and asleep between them, until it quits.
void RunMainLoop(Engine& engine);

}  // namespace kv
