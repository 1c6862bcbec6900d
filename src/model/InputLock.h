#pragma once

/// A short time in which the editor's handlers ignore the player. It keeps counting across scenes.
namespace kv::InputLock {

/// Restarts the lock: a shorter one cuts a longer one short, a negative one releases it.
void Lock(float seconds);
void Release();
[[nodiscard]] bool IsLocked();
/// Called once a frame by the input router, with scaled time.
void Advance(float seconds);

}  // namespace kv::InputLock
