#pragma once

#include <string>

#include "platform/core/Bytes.h"

namespace kv {

struct EngineSettings;

/// The window and its graphics context; off-screen, the context alone. With none open every call is harmless.
namespace Window {

/// In pixels: the window is never made smaller.
inline constexpr int kMinWidth = 480;
inline constexpr int kMinHeight = 270;

/// Sets the screen's size in every case. Throws StartupError.
void Open(const EngineSettings& settings);
void Close();
/// A message box that waits for the player, where a window could be seen; call it with no window open.
void ShowError(const std::string& message);
/// Four bytes a pixel, the bottom row first.
void SetIcon(int width, int height, ByteView rgba);

[[nodiscard]] bool HasContext();
/// True only for a real window, which then has events to poll.
[[nodiscard]] bool IsShown();
[[nodiscard]] bool IsFullScreen();
void SetFullScreen(bool value);
/// Screen pixels for each unit of the window system's pointer positions.
[[nodiscard]] float PixelsPerPoint();

/// Hands the window's present size to Screen: call it after polling the events.
void SyncSize();
/// Shows the frame, without waiting for the monitor.
void Present();

}  // namespace Window
}  // namespace kv
