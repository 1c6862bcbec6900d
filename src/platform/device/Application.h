#pragma once

#include <string>

#include "platform/core/Signal.h"

namespace kv {

/// What the game asks of the program that runs it. The main loop carries the wishes out.
namespace Application {

/// Frames a second; 60 at start.
[[nodiscard]] int TargetFrameRate();
void SetTargetFrameRate(int rate);

/// While set, the screen does not go to sleep.
[[nodiscard]] bool KeepsScreenAwake();
void KeepScreenAwake(bool awake);

[[nodiscard]] bool IsFullScreen();
void SetFullScreen(bool fullScreen);

/// Ends the program after this frame.
void Quit();
[[nodiscard]] bool IsQuitting();

/// The player asked to close the window. A listener that asks the player first, as the game's own quit would, sets
/// `taken`.
[[nodiscard]] Signal<bool& /*taken*/>& CloseRequested();
/// Raises CloseRequested, and quits when no listener takes the request.
void RequestClose();

/// Does nothing without a window.
void SetClipboard(const std::string& text);

}  // namespace Application

/// The machine that the game runs on.
namespace Device {

[[nodiscard]] bool IsMobile();

[[nodiscard]] int MemoryMegabytes();

/// Dots an inch. A desktop reports the density at which the short side of the screen, as it was when first asked, spans
/// 432 canvas units.
[[nodiscard]] float Dpi();

// Stand in for the real figures until the engine stops, so that a run does not depend on the machine.
void ReplaceMemory(int megabytes);
void ReplaceDpi(float dpi);

}  // namespace Device
}  // namespace kv
