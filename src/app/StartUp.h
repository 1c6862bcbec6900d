#pragma once

namespace kv {

/// Everything that the game sets up once a process: after the engine has started, before the first scene.
void StartUp();

}  // namespace kv
