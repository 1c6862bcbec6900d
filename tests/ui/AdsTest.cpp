/*
 * Drives the game's ad calls against the desktop ad service and checks what is loaded, shown and
 * paid. CountingAds passes the work on to that service and notes the requests, so tests can count
 * loads that leave no trace on screen. Loads and videos take time, so the engine has to run
 * between a request and its effect.
 */
#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "platform/desktop/LocalAds.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/Screen.h"
#include "platform/scene/Template.h"
#include "support/Pointer.h"
#include "support/Shown.h"
#include "ui/Adsmob.h"
#include "ui/career/CareerService.h"

namespace kv {
namespace {

/// The desktop's ads, with a note of what was asked for.
class CountingAds final : public IAdService {
public:
    explicit CountingAds(bool available) : real(MakeLocalAds(available)) {}

    void Initialize(std::function<void()> done) override { real->Initialize(done); }
    // Fixed, so that the banner widths do not depend on the machine the test runs on.
    [[nodiscard]] float DeviceScale() const override { return 2; }
    [[nodiscard]] Vec2 BannerSize(int width) const override { return real->BannerSize(width); }
    void DeliverEvents() override { real->DeliverEvents(); }

    std::unique_ptr<IBannerAd> CreateBanner(std::string_view unit, Vec2 size, IBannerAd::Events events) override {
        bannerWidths.push_back(size.x);
        return real->CreateBanner(unit, size, events);
    }

    std::unique_ptr<IRewardedAd> CreateRewarded(std::string_view unit, IRewardedAd::Events events) override {
        ++rewardedLoads;
        return real->CreateRewarded(unit, events);
    }

    std::vector<float> bannerWidths;
    int rewardedLoads = 0;

private:
    std::unique_ptr<IAdService> real;
};

class Ads : public testing::Test {
protected:
    Ads() {
        PutAsset("Input", "template.json", R"({"use": "Theme/Input"})");
        Instantiate("Input");
    }

    // The service owns the object, so the reference is good until another one is installed or the
    // services are replaced.
    static CountingAds& Install(bool available) {
        Services().ads = std::make_unique<CountingAds>(available);
        return static_cast<CountingAds&>(*Services().ads);
    }

    // Declared before the pointer, which is built on it; the constructor's body then finds a
    // running engine and store.
    TestEngine engine;
    Pointer pointer{engine};
};

TEST_F(Ads, OnlyAVideoWatchedToItsEndPaysAndTheNextIsLoadedEitherWay) {
    // Game time stands still, and the ad has to load and play all the same.
    Time::SetScale(0);
    Adsmob::ShowRewarded();
    engine.RunFor(0.3);
    EXPECT_FALSE(ShowsControl("btnCloseAd"));

    // The first request had nothing loaded to show and just started a load; this one plays it.
    // Closing after 4 seconds is too early and pays nothing.
    Adsmob::ShowRewarded();
    engine.RunFor(4);
    pointer.Tap("btnCloseAd");
    EXPECT_EQ(CareerService::Gem(), 0);

    Adsmob::ShowRewarded();
    // Long enough for the video to end and close by itself. It could start at once because the one
    // closed early had already been followed by a new load.
    engine.RunFor(5.5);
    EXPECT_EQ(CareerService::Gem(), 10);
    EXPECT_FALSE(ShowsControl("btnCloseAd"));
    EXPECT_TRUE(Adsmob::IsRewardedLoaded());
}

TEST_F(Ads, TheBannerShowsOnceLoadedAndIsWiderOnATablet) {
    const CountingAds& ads = Install(true);
    EXPECT_TRUE(Adsmob::Initialize());
    EXPECT_FALSE(Adsmob::Initialize());
    engine.RunFor(0.2);
    EXPECT_TRUE(ShowsText("Ad"));
    Adsmob::HideBanner();
    EXPECT_FALSE(ShowsText("Ad"));
    Adsmob::ShowBanner();
    EXPECT_TRUE(ShowsText("Ad"));

    Screen::SetSize(1920, 1200);
    Adsmob::RequestBanner();
    // One width for each request: the first from Initialize at the engine's own size, the second
    // after the screen became a tablet's. The second Initialize added none.
    EXPECT_EQ(ads.bannerWidths, (std::vector<float>{320, 728}));
}

TEST_F(Ads, FailingLoadsAreGivenUp) {
    const CountingAds& ads = Install(false);
    Adsmob::RequestRewarded();
    // More rounds than there are tries, so the counts below show a limit and not just the end of
    // the loop. One rewarded request leads to four loads by itself; the banner stops after five.
    for (int i = 0; i < 8; ++i) {
        Adsmob::ShowBanner();
        engine.RunFor(0.2);
    }
    EXPECT_EQ(ads.rewardedLoads, 4);
    EXPECT_EQ(Adsmob::FailRewarded(), 4);
    EXPECT_EQ(ads.bannerWidths.size(), 5u);
}

TEST_F(Ads, AStuckLoadIsStartedAgainOnTheFourthFurtherRequest) {
    const CountingAds& ads = Install(true);
    // No frame runs in between, so the first load stays pending. The next three requests are
    // swallowed, and the fifth call in all starts a second load.
    for (int i = 0; i < 4; ++i) Adsmob::RequestRewarded();
    EXPECT_EQ(ads.rewardedLoads, 1);
    Adsmob::RequestRewarded();
    EXPECT_EQ(ads.rewardedLoads, 2);
}

}  // namespace
}  // namespace kv
