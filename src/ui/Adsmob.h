#pragma once

#include "platform/core/Signal.h"

/// The game's ads: one banner at the top left, and one rewarded video that is kept loaded in advance.
namespace kv::Adsmob {

inline constexpr int kRewardGems = 10;
/// After this many failed loads in a row, a rewarded ad is only loaded on request.
inline constexpr int kMaxRewardedFailures = 4;

enum class BannerState { None, Loading, Showed, Hide };

/// False when that was done before.
bool Initialize();

void RequestBanner();
void ShowBanner();
void HideBanner();
void DestroyBanner();
[[nodiscard]] BannerState Banner();

void RequestRewarded();
[[nodiscard]] bool IsRewardedLoaded();
/// Requests one instead when none is loaded.
void ShowRewarded();
/// Loads that failed since the last show.
[[nodiscard]] int FailRewarded();
/// Raised when a video has paid its gems. In a race it refills the boost instead.
[[nodiscard]] Signal<>& RewardedOutsideRace();

}  // namespace kv::Adsmob
