#pragma once

#include <memory>

namespace kv {

/// Carries the window's events and the accelerometer's readings into Input's queue. Needs an open window.
class EventPump {
public:
    EventPump();

    /// Takes every event that is waiting. An interrupt or a terminate signal quits the application at once; the
    /// window's close is queued as input, for the game to answer.
    void Poll();
    /// Sleeps until an event is waiting, or for a while.
    void Await();

private:
    std::shared_ptr<void> accelerometer;  ///< Reports for as long as it is held.
};

}  // namespace kv
