#include "platform/MainLoop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "platform/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Application.h"
#include "platform/device/Screen.h"
#include "platform/device/Window.h"
#include "platform/input/EventPump.h"
#include "platform/input/Input.h"

namespace kv {
namespace {

class FramePacer {
public:
    /// Sleeps until the next frame is due, and gives the seconds since the last one began. A late frame is not made up
    /// for by hurrying the next.
    double Wait(int framesPerSecond) {
        due = std::max(due + Clock::duration(std::chrono::seconds(1)) / framesPerSecond, Clock::now());
        std::this_thread::sleep_until(due);
        const Clock::time_point now = Clock::now();
        return std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count();
    }

    /// The next frame follows a frame's length from now, whatever time has gone by.
    void Restart() { due = lastFrame = Clock::now(); }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point due = Clock::now();
    Clock::time_point lastFrame = due;
};

/// Either side may switch: the game by its option, the player through the window manager.
void SyncFullScreen(bool& agreed) {
    if (Application::IsFullScreen() != agreed) Window::SetFullScreen(!agreed);
    agreed = Window::IsFullScreen();
    Application::SetFullScreen(agreed);
}

void SyncScreenSaver() {
    const bool maySleep = !Application::KeepsScreenAwake();
    if (maySleep == (SDL_IsScreenSaverEnabled() == SDL_TRUE)) return;
    maySleep ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
}

void SyncSize() {
    const Vec2 before = Screen::Size();
    Window::SyncSize();
    if (Screen::Size() != before) Log::Info("The screen is now {}x{}", Screen::Width(), Screen::Height());
}

}  // namespace

void RunMainLoop(Engine& engine) {
    EventPump events;
    FramePacer pacer;
    bool fullScreen = Window::IsFullScreen();
    while (!Application::IsQuitting()) {
        const double seconds = pacer.Wait(Application::TargetFrameRate());
        SyncFullScreen(fullScreen);
        SyncScreenSaver();
        events.Poll();
        SyncSize();
        engine.RunFrame(seconds);
        if (!Input::IsWindowShown()) {
            events.Await();
            pacer.Restart();
        }
    }
}

}  // namespace kv
