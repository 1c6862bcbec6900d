#pragma once

/// The build-up show: hides the scene's bricks and reveals them one by one, from the bottom up.
namespace kv::ReplaySmooth {

/// Starts the show, or starts it again.
void Start();
/// Reveals the rest at once. Every edit and every save does this first, so that none of them misses a brick.
void Finish();

}  // namespace kv::ReplaySmooth
