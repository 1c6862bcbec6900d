#pragma once

#include "platform/device/DeviceServices.h"

namespace kv {

struct EngineSettings;

/// Opens addresses with the desktop's own opener, for a game in a window.
class DesktopUrlOpener final : public IUrlOpener {
public:
    bool Open(const std::string& url) override;
};

/// A desktop's stand-ins for the services of a phone.
[[nodiscard]] DeviceServices MakeDesktopServices(const EngineSettings& settings);

}  // namespace kv
