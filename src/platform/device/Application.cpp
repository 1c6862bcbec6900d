/*
 * Keeps what the game has asked of the program, and figures about the device, in process state.
 * The setters here only record a wish, and the getters let the main loop read it. The device
 * figures are optional: a replaced one wins over the real one.
 */
#include "platform/device/Application.h"

#include <SDL.h>

#include <algorithm>
#include <optional>

#include "platform/core/ProcessState.h"
#include "platform/device/Screen.h"

namespace kv {
namespace {

constexpr float kUnitsPerInch = 96;
constexpr float kShortSideUnits = 432;

struct Wishes {
    int targetFrameRate = 60;
    bool screenAwake = false;
    bool fullScreen = false;
    bool quitting = false;
};
ProcessState<Wishes> wishes;
ProcessState<Signal<bool&>> closeRequested;

struct DeviceFigures {
    std::optional<int> memory;
    std::optional<float> dpi;
};
ProcessState<DeviceFigures> figures;

}  // namespace

int Application::TargetFrameRate() {
    return wishes->targetFrameRate;
}

void Application::SetTargetFrameRate(int rate) {
    // Zero or a negative rate becomes 1.
    wishes->targetFrameRate = std::max(rate, 1);
}

bool Application::KeepsScreenAwake() {
    return wishes->screenAwake;
}

void Application::KeepScreenAwake(bool awake) {
    wishes->screenAwake = awake;
}

bool Application::IsFullScreen() {
    return wishes->fullScreen;
}

void Application::SetFullScreen(bool fullScreen) {
    wishes->fullScreen = fullScreen;
}

void Application::Quit() {
    wishes->quitting = true;
}

bool Application::IsQuitting() {
    return wishes->quitting;
}

Signal<bool&>& Application::CloseRequested() {
    return *closeRequested;
}

void Application::RequestClose() {
    // Listeners share this one flag by reference, so one of them setting it is enough to keep the
    // program running.
    bool taken = false;
    (*closeRequested)(taken);
    if (!taken) Quit();
}

void Application::SetClipboard(const std::string& text) {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_SetClipboardText(text.c_str());
}

bool Device::IsMobile() {
#if defined(__ANDROID__) || defined(__IPHONEOS__)
    return true;
#else
    return false;
#endif
}

int Device::MemoryMegabytes() {
    return figures->memory ? *figures->memory : SDL_GetSystemRAM();
}

void Device::ReplaceMemory(int megabytes) {
    figures->memory = megabytes;
}

void Device::ReplaceDpi(float dpi) {
    figures->dpi = dpi;
}

float Device::Dpi() {
    if (figures->dpi) return *figures->dpi;
    float dpi = 0;
    // A desktop skips SDL's figure altogether; a mobile device falls back on the same formula when
    // SDL fails.
    if (!IsMobile() || SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) != 0) {
        // A 1920 by 1080 screen gives 96 * 1080 / 432 = 240.
        dpi = kUnitsPerInch * static_cast<float>(std::min(Screen::Width(), Screen::Height())) / kShortSideUnits;
    }
    // Kept from the first call on, so later resizing does not change it. The screen's size must
    // therefore be set before anyone asks.
    return figures->dpi.emplace(dpi);
}

}  // namespace kv
