/*
 * Holds the process's one set of device services, reached through Services().
 */
#include "platform/device/DeviceServices.h"

#include "platform/core/ProcessState.h"

namespace kv {
namespace {

ProcessState<DeviceServices> services;

}  // namespace

DeviceServices& Services() {
    return *services;
}

}  // namespace kv
