/*
 * Drives a banner and a rewarded video through the device's ad service, with one shared State that
 * both the public calls and the ad callbacks change. A banner goes from Loading to Hide once
 * loaded, and from there ShowBanner and HideBanner switch it between Showed and Hide. A rewarded
 * ad is replaced by a fresh load when it closes, cannot be shown or fails to load, the last only
 * up to a limit.
 */
#include "ui/Adsmob.h"

#include "editor/MainCameraController.h"
#include "model/GameManager.h"
#include "platform/core/ProcessState.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/Screen.h"
#include "ui/Publishing.h"
#include "ui/career/CareerService.h"
#include "vehicles/GameController.h"

namespace kv::Adsmob {
namespace {

constexpr float kTabletHeight = 599.99f;  ///< In an ad's units.
constexpr int kTabletBannerWidth = 728;
constexpr int kPhoneBannerWidth = 320;
// Counted over the whole process, as a successful load does not reset it. It limits ShowBanner,
// not a direct RequestBanner.
constexpr int kMaxBannerFailures = 5;
constexpr int kRequestsBeforeRestart = 4;  ///< A load that is asked for this often counts as stuck.

struct State {
    bool initialized = false;
    std::unique_ptr<IBannerAd> banner;
    BannerState bannerState = BannerState::None;
    int failBanner = 0;
    std::unique_ptr<IRewardedAd> rewarded;
    bool loadingRewarded = false;
    int loadingCount = 0;
    int failRewarded = 0;
    Signal<> rewardedOutsideRace;
};

ProcessState<State> state;

void OnBannerLoaded() {
    // Must be set before ShowBanner, which shows a banner only from Hide. While the build camera
    // runs, the banner stays in this state.
    state->bannerState = BannerState::Hide;
    const MainCameraController* buildCamera = GameManager::Camera();
    if (buildCamera && buildCamera->IsRunning()) {
        state->banner->Hide();
    } else {
        ShowBanner();
    }
}

void OnBannerFailed() {
    state->bannerState = BannerState::None;
    ++state->failBanner;
}

// Dropping the ad and clearing the flag first lets RequestRewarded through: it would otherwise
// return for a loaded ad, or count the call as a repeat.
void ReplaceRewarded() {
    state->rewarded.reset();
    state->loadingRewarded = false;
    RequestRewarded();
}

void OnRewardedFailed() {
    state->loadingRewarded = false;
    // Failures one to three load again at once; the fourth stops, and the next load waits for a
    // call to RequestRewarded.
    if (++state->failRewarded < kMaxRewardedFailures) ReplaceRewarded();
}

void OnRewardEarned() {
    if (GameController::PlayerCar()) {
        GameController::EarnReward(GameController::kRewardEarned);
        return;
    }
    // The gems are added before the signal, so listeners find them already paid.
    CareerService::AddGems(kRewardGems);
    state->rewardedOutsideRace();
}

/// Also for an ad that could not be shown: a race is waiting for it to end.
void OnRewardedClosed() {
    if (GameController::PlayerCar()) GameController::EarnReward(GameController::kAdClosed);
    ReplaceRewarded();
}

}  // namespace

bool Initialize() {
    if (std::exchange(state->initialized, true)) return false;
    Services().ads->Initialize(RequestBanner);
    return true;
}

void RequestBanner() {
    DestroyBanner();
    IAdService& ads = *Services().ads;
    // A height of 1200 pixels at scale 2 is 600 units and gets the 728 banner; 1080 pixels at the
    // same scale is 540 and gets the 320 one.
    const bool isTablet = static_cast<float>(Screen::Height()) / ads.DeviceScale() >= kTabletHeight;
    state->banner = ads.CreateBanner(Publishing::Load().bannerUnit,
                                     ads.BannerSize(isTablet ? kTabletBannerWidth : kPhoneBannerWidth),
                                     {.loaded = OnBannerLoaded, .failedToLoad = OnBannerFailed, .closed = [] {
                                          state->bannerState = BannerState::None;
                                      }});
    state->banner->Load();
    state->bannerState = BannerState::Loading;
}

// Does nothing while a banner is loading, because OnBannerLoaded decides then whether it appears.
void ShowBanner() {
    if (state->bannerState == BannerState::Hide) {
        state->banner->Show();
        state->bannerState = BannerState::Showed;
    } else if (state->bannerState == BannerState::None && state->failBanner < kMaxBannerFailures) {
        RequestBanner();
    }
}

void HideBanner() {
    if (state->bannerState != BannerState::Showed) return;
    state->banner->Hide();
    state->bannerState = BannerState::Hide;
}

void DestroyBanner() {
    state->banner.reset();
    state->bannerState = BannerState::None;
}

BannerState Banner() {
    return state->bannerState;
}

void RequestRewarded() {
    if (IsRewardedLoaded()) return;
    if (state->loadingRewarded) {
        // During one load the first three further requests only count, and the fourth starts over
        // with a new ad. The count is not cleared when a load ends, so repeats from earlier loads
        // add to it.
        if (++state->loadingCount < kRequestsBeforeRestart) return;
        state->loadingCount = 0;
    }
    state->rewarded = Services().ads->CreateRewarded(Publishing::Load().rewardedUnit,
                                                     {.loaded = [] { state->loadingRewarded = false; },
                                                      .failedToLoad = OnRewardedFailed,
                                                      .failedToShow = OnRewardedClosed,
                                                      .rewardEarned = OnRewardEarned,
                                                      .closed = OnRewardedClosed});
    state->rewarded->Load();
    state->loadingRewarded = true;
}

bool IsRewardedLoaded() {
    return state->rewarded && state->rewarded->IsLoaded();
}

void ShowRewarded() {
    if (!IsRewardedLoaded()) {
        RequestRewarded();
        return;
    }
    // Showing an ad gives the automatic retries their full number again.
    state->failRewarded = 0;
    state->rewarded->Show();
}

int FailRewarded() {
    return state->failRewarded;
}

Signal<>& RewardedOutsideRace() {
    return state->rewardedOutsideRace;
}

}  // namespace kv::Adsmob
