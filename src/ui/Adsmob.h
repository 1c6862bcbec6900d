#pragma once

/// The game's ads: one banner at the top left, and one rewarded video that is kept loaded in advance.
namespace kv::Adsmob {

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

}  // namespace kv::Adsmob
