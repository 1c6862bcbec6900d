/*
 * Opens and closes the SDL window with its OpenGL ES context, and keeps Screen's size in step with
 * it. Open starts the video system, asks for the context's format, then creates the window and the
 * context; Close undoes this in reverse. Off-screen, a hidden window carries the context, and
 * `shown` stays false, which turns the calls that need a real window into no-ops.
 */
#include "platform/device/Window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <string_view>
#include <utility>

#include "platform/core/EngineSettings.h"
#include "platform/device/Screen.h"

namespace kv::Window {
namespace {

// These follow Open and Close, which a reset of the process state must not touch.
SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;
bool videoStarted = false;
bool shown = false;

[[noreturn]] void Fail(std::string_view what) {
    // Composed before Close, whose own SDL calls could replace the error text.
    const std::string message = fmt::format("{}: {}", what, SDL_GetError());
    Close();
    throw StartupError(message);
}

/// Whether the video driver that SDL took shows its windows to anyone.
bool DriverShowsWindows() {
    // Needs the video system started: before that SDL gives a null name, from which no string_view
    // may be made.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy";
}

/// Whether the player asked SDL for a video driver by name, and so also for one that shows nothing.
bool DriverIsNamed() {
    const char* named = SDL_getenv("SDL_VIDEODRIVER");
    return named != nullptr && named[0] != '\0';
}

void StartVideo(Display display) {
    constexpr std::string_view kNoDisplay = "There is no display to open a window on";
    // The override priority makes this win over a driver named in the environment.
    if (display == Display::Offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    videoStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // The hint matters only while starting; left set, it would also steer a later start, such as
    // the one in ShowError.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!videoStarted) Fail(kNoDisplay);
    // With no display SDL falls back on a driver of its own, where the game would run unseen until it is killed.
    if (display == Display::Window && !DriverIsNamed() && !DriverShowsWindows()) {
        Close();
        throw StartupError(std::string(kNoDisplay));
    }
}

// Must run after the video system has started and before the window is created, because SDL picks
// the window's pixel format from these attributes.
void AskForContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // Samples can be resolved only into a buffer of their own format.
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

}  // namespace

void Open(const EngineSettings& settings) {
    // Done before the early return, so a run without any display still has a screen size.
    Screen::SetSize(settings.width, settings.height);
    if (settings.display == Display::None) return;

    StartVideo(settings.display);
    AskForContext();
    shown = settings.display == Display::Window;
    const Uint32 flags =
        SDL_WINDOW_OPENGL | (shown ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN);
    window = SDL_CreateWindow("Korvalin", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, shown ? settings.width : 1,
                              shown ? settings.height : 1, flags);
    if (window) context = SDL_GL_CreateContext(window);
    // Catches a failed window as well, since the context is then still null.
    if (!context) Fail("OpenGL ES 3.0 is not available");
    if (!shown) return;

    SDL_SetWindowMinimumSize(window, kMinWidth, kMinHeight);
    SDL_GL_SetSwapInterval(0);
    // On a high-density display the drawable can be larger than asked: 1280 by 720 points may be
    // 2560 by 1440 pixels.
    SyncSize();
}

void Close() {
    // Each handle is cleared as it is released, so Close may be called twice or after a partly
    // failed Open.
    if (context) SDL_GL_DeleteContext(std::exchange(context, nullptr));
    if (window) SDL_DestroyWindow(std::exchange(window, nullptr));
    if (std::exchange(videoStarted, false)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    shown = false;
}

void ShowError(const std::string& message) {
    // SDL counts the starts of a subsystem, so this one is paired with its own quit below.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    if (DriverShowsWindows()) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Korvalin", message.c_str(), nullptr);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SetIcon(int width, int height, ByteView rgba) {
    constexpr int kChannels = 4;
    const int pitch = width * kChannels;
    Bytes topRowFirst;
    // SDL wants the top row first, so the rows are copied from last to first. For a 16 by 16 icon
    // the pitch is 64 and the copy starts at byte 960. `rgba` must hold height * pitch bytes.
    for (int y = height - 1; y >= 0; --y) {
        const auto row = rgba.subspan(y * pitch, pitch);
        topRowFirst.insert(topRowFirst.end(), row.begin(), row.end());
    }
    // The surface borrows these pixels instead of copying them, so topRowFirst has to outlive it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(topRowFirst.data(), width, height, 8 * kChannels, pitch,
                                                              SDL_PIXELFORMAT_RGBA32);
    if (shown) SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

bool HasContext() {
    return context != nullptr;
}

bool IsShown() {
    return shown;
}

bool IsFullScreen() {
    // SDL's desktop full-screen flag includes this bit, so the mode that SetFullScreen chooses is
    // recognised.
    return shown && (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SetFullScreen(bool value) {
    if (shown) SDL_SetWindowFullscreen(window, value ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

float PixelsPerPoint() {
    int points = 0;
    if (shown) SDL_GetWindowSize(window, &points, nullptr);
    // 2560 pixels across 1280 points give 2. The width comes from Screen, so it is as fresh as the
    // last SyncSize.
    return points > 0 ? Screen::Size().x / static_cast<float>(points) : 1;
}

void SyncSize() {
    int width = 0;
    int height = 0;
    if (shown) SDL_GL_GetDrawableSize(window, &width, &height);
    // An empty size is ignored and Screen keeps its last one.
    if (width > 0 && height > 0) Screen::SetSize(width, height);
}

void Present() {
    if (shown) SDL_GL_SwapWindow(window);
}

}  // namespace kv::Window
