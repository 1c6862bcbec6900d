#include "platform/input/EventPump.h"

#include <SDL.h>

#include <array>
#include <vector>

#include "platform/device/Application.h"
#include "platform/device/Screen.h"
#include "platform/device/Window.h"
#include "platform/input/Input.h"

namespace kv {
namespace {

constexpr int kAwaitMilliseconds = 250;

std::shared_ptr<void> OpenAccelerometer() {
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return nullptr;
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        SDL_Sensor* sensor = SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL ? SDL_SensorOpen(i) : nullptr;
        if (sensor) return std::shared_ptr<SDL_Sensor>(sensor, SDL_SensorClose);
    }
    return nullptr;
}

/// The key by its label; on a layout with other letters, by its place.
KeyCode KeyOf(const SDL_Keysym& key) {
    if (const std::optional<KeyCode> labelled = KeyFromName(SDL_GetKeyName(key.sym))) return *labelled;
    return KeyFromName(SDL_GetScancodeName(key.scancode)).value_or(KeyCode::None);
}

/// A mouse button by SDL's number.
KeyCode KeyOfButton(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return KeyCode::MouseLeft;
        case SDL_BUTTON_RIGHT: return KeyCode::MouseRight;
        case SDL_BUTTON_MIDDLE: return KeyCode::MouseMiddle;
        case SDL_BUTTON_X1: return KeyCode::MouseBack;
        case SDL_BUTTON_X2: return KeyCode::MouseForward;
        default: return KeyCode::None;
    }
}

/// Mouse buttons as SDL's bits.
using ButtonMask = Uint32;

constexpr std::array<Uint8, 5> kButtons{SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE, SDL_BUTTON_X1,
                                        SDL_BUTTON_X2};

/// The desktop's own word on the buttons: SDL's record keeps a button that went up while the window could not see it.
ButtonMask DesktopButtons() {
    return SDL_GetGlobalMouseState(nullptr, nullptr);
}

/// SDL forgets the keys itself whenever the window loses the keyboard, so its record of them holds.
std::vector<KeyCode> HeldOnTheDesktop(ButtonMask buttons) {
    std::vector<KeyCode> held;
    for (const Uint8 button : kButtons) {
        if ((buttons & SDL_BUTTON(button)) != 0) held.push_back(KeyOfButton(button));
    }
    int count = 0;
    const Uint8* keys = SDL_GetKeyboardState(&count);
    for (int code = 0; code < count; ++code) {
        const auto scancode = static_cast<SDL_Scancode>(code);
        if (keys[code] != 0) held.push_back(KeyOf(SDL_Keysym{scancode, SDL_GetKeyFromScancode(scancode), 0, 0}));
    }
    return held;
}

/// Lets go of what the game holds and the desktop does not, where the window missed the release: out of sight, or
/// without the pointer or the keyboard. The game's pointer stays where the window last saw it, so that a dragged brick
/// lands where it was shown. Gives the buttons that SDL's record still holds though the desktop has let go of them.
ButtonMask ReleaseLetGo() {
    const ButtonMask desktop = DesktopButtons();
    Input::ReleaseAllBut(HeldOnTheDesktop(desktop));
    // A release that did reach the window is among its events by now, and has cleared SDL's record.
    SDL_PumpEvents();
    return SDL_GetMouseState(nullptr, nullptr) & ~desktop;
}

void PushMouseMove(int x, int y) {
    const Vec2 fromTop = Vec2(x, y) * Window::PixelsPerPoint();
    Input::Push(MouseMoveEvent{{fromTop.x, Screen::Size().y - 1 - fromTop.y}});
}

void PushFinger(const SDL_TouchFingerEvent& event, FingerEvent::Phase phase) {
    // A touch pad already moves the mouse.
    if (event.touchId == SDL_MOUSE_TOUCHID || SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    Input::Push(FingerEvent{event.fingerId, phase, Vec2(event.x, 1 - event.y) * Screen::Size()});
}

/// The sensor gives the push against gravity, along the axes of the device held upright.
void PushTilt(const SDL_SensorEvent& event) {
    const Vec3 pull = -Vec3(event.data[0], event.data[1], event.data[2]) / SDL_STANDARD_GRAVITY;
    switch (Device::IsMobile() ? SDL_GetDisplayOrientation(0) : SDL_ORIENTATION_UNKNOWN) {
        case SDL_ORIENTATION_LANDSCAPE: return Input::Push(TiltEvent{{-pull.y, pull.x, pull.z}});
        case SDL_ORIENTATION_LANDSCAPE_FLIPPED: return Input::Push(TiltEvent{{pull.y, -pull.x, pull.z}});
        default: return Input::Push(TiltEvent{pull});
    }
}

void PushWindowChange(const SDL_WindowEvent& event, ButtonMask& unheard) {
    using enum WindowEvent::Kind;
    switch (event.event) {
        case SDL_WINDOWEVENT_CLOSE: return Input::Push(WindowEvent{Close});
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return Input::Push(WindowEvent{Hidden});
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            Input::Push(WindowEvent{Shown});
            unheard |= ReleaseLetGo();
            return;
        case SDL_WINDOWEVENT_LEAVE:
        case SDL_WINDOWEVENT_FOCUS_LOST: unheard |= ReleaseLetGo(); return;
        default: return;
    }
}

/// SDL drops the press of a button that its record holds, and reports its release alone.
void PushButton(const SDL_MouseButtonEvent& event, ButtonMask& unheard) {
    const ButtonMask bit = SDL_BUTTON(event.button);
    const KeyCode key = KeyOfButton(event.button);
    PushMouseMove(event.x, event.y);
    if (event.state == SDL_RELEASED && (unheard & bit) != 0) Input::Push(KeyEvent{key, true});
    unheard &= ~bit;
    Input::Push(KeyEvent{key, event.state == SDL_PRESSED});
}

/// A press that SDL dropped, and whose button is still down, is seen on the desktop: where the pointer is, within a
/// frame of where it went down, so that a drag can begin with it.
void CatchUnheardPresses(ButtonMask& unheard) {
    if (unheard == 0) return;
    const ButtonMask pressed = unheard & DesktopButtons();
    for (const Uint8 button : kButtons) {
        if ((pressed & SDL_BUTTON(button)) != 0) Input::Push(KeyEvent{KeyOfButton(button), true});
    }
    unheard &= ~pressed;
}

void Translate(const SDL_Event& event, ButtonMask& unheard) {
    switch (event.type) {
        // Only an interrupt or a terminate signal, since the window's close is an event of its own.
        case SDL_QUIT: return Application::Quit();
        case SDL_WINDOWEVENT: return PushWindowChange(event.window, unheard);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (event.key.repeat == 0) Input::Push(KeyEvent{KeyOf(event.key.keysym), event.type == SDL_KEYDOWN});
            return;
        case SDL_MOUSEMOTION: return PushMouseMove(event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return PushButton(event.button, unheard);
        case SDL_MOUSEWHEEL: return Input::Push(WheelEvent{{event.wheel.x, event.wheel.y}});
        case SDL_FINGERDOWN: return PushFinger(event.tfinger, FingerEvent::Phase::Down);
        case SDL_FINGERMOTION: return PushFinger(event.tfinger, FingerEvent::Phase::Move);
        case SDL_FINGERUP: return PushFinger(event.tfinger, FingerEvent::Phase::Up);
        case SDL_SENSORUPDATE: return PushTilt(event.sensor);
        default: return;
    }
}

}  // namespace

EventPump::EventPump() : accelerometer(OpenAccelerometer()) {
    // Input makes a mouse of a finger itself, and a finger of the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The game decides what the window's close does.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // The game has no text fields; an input method would only swallow keys.
    SDL_StopTextInput();
    if (accelerometer) Input::Push(TiltEvent{});
}

void EventPump::Poll() {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) Translate(event, unheardPresses);
    CatchUnheardPresses(unheardPresses);
}

void EventPump::Await() {
    SDL_WaitEventTimeout(nullptr, kAwaitMilliseconds);
}

}  // namespace kv
