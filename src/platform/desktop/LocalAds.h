#pragma once

#include "platform/device/AdService.h"

namespace kv {

/// Ads made of the game's own templates, with no network. Unless `available`, every load fails.
[[nodiscard]] std::unique_ptr<IAdService> MakeLocalAds(bool available);

}  // namespace kv
