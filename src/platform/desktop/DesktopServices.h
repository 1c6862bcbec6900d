#pragma once

#include "platform/device/DeviceServices.h"

namespace kv {

struct EngineSettings;

/// A desktop's stand-ins for the services of a phone.
[[nodiscard]] DeviceServices MakeDesktopServices(const EngineSettings& settings);

}  // namespace kv
