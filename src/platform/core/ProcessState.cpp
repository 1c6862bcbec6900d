/*
 * Chains each ProcessState into a list as it is constructed, for one joint reset.
 */
#include "platform/core/ProcessState.h"

namespace kv {
namespace {

// Set before any static constructor runs, since those already add to the list.
constinit detail::Resettable* newest = nullptr;

}  // namespace

detail::Resettable::Resettable() : next(newest) {
    newest = this;
}

void ResetProcessState() {
    for (detail::Resettable* state = newest; state != nullptr; state = state->next) state->Reset();
}

}  // namespace kv
