#pragma once

namespace kv {

class Component;

/// What both hubs do when they open: frame rate, options, the fade in and ads. A rewarded ad is requested after
/// `rewardedDelay` seconds.
void StartHub(Component& hub, float rewardedDelay);

}  // namespace kv
