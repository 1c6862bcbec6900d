#pragma once

#include <cstdint>
#include <memory>

namespace kv {

/// Carries the window's events and the accelerometer's readings into Input's queue. Needs an open window.
class EventPump {
public:
    EventPump();

    /// Takes every event that is waiting. An interrupt or a terminate signal quits the application at once; the
    /// window's close is queued as input, for the game to answer. A key or button that was let go while the window
    /// could not see it is let go in the game once the window is back, or loses the pointer or the keyboard.
    void Poll();
    /// Sleeps until an event is waiting, or for a while.
    void Await();

private:
    std::shared_ptr<void> accelerometer;  ///< Reports for as long as it is held.
    /// Mouse buttons, as SDL's bits, that SDL's own record holds though the desktop let them go out of the window's
    /// sight: SDL takes their next press for no change.
    std::uint32_t unheardPresses = 0;
};

}  // namespace kv
