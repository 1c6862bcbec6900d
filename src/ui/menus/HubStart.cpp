/*
 * Runs the shared opening steps of a hub in one call, and leaves the request for a rewarded ad to
 * a routine on the hub, which waits first.
 */
#include "ui/menus/HubStart.h"

#include "platform/device/Application.h"
#include "ui/Adsmob.h"
#include "ui/DimCanvas.h"
#include "ui/PlayerOptions.h"

namespace kv {
namespace {

constexpr int kHubFrameRate = 30;

Routine RequestRewardedAfter(float seconds) {
    co_await Seconds(seconds);
    Adsmob::RequestRewarded();
}

}  // namespace

void StartHub(Component& hub, float rewardedDelay) {
    Application::SetTargetFrameRate(kHubFrameRate);
    Application::KeepScreenAwake(true);
    PlayerOptions::LoadOptions();
    DimCanvas::FadeIn(DimCanvas::kTransitionTime);
    // The banner is asked for here only when Initialize returns false.
    if (!Adsmob::Initialize()) Adsmob::ShowBanner();
    hub.StartRoutine(RequestRewardedAfter(rewardedDelay));
}

}  // namespace kv
