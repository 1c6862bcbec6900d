/*
 * Keeps one process-wide timer that is locked while the time passed is below the duration, so a
 * zero or negative duration is never locked.
 */
#include "model/InputLock.h"

#include "platform/core/ProcessState.h"

namespace kv::InputLock {
namespace {

struct Timer {
    float elapsed = 0;
    float duration = 0;
};
ProcessState<Timer> timer;

}  // namespace

void Lock(float seconds) {
    *timer = {0, seconds};
}

void Release() {
    *timer = {};
}

bool IsLocked() {
    return timer->elapsed < timer->duration;
}

void Advance(float seconds) {
    timer->elapsed += seconds;
}

}  // namespace kv::InputLock
