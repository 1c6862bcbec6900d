/*
 * Plays the race ladder and its hub through simulated taps and checks the gems, bricks and cars
 * that come of it. The tests act through the fixture's engine and pointer or call the model
 * directly, then read the model and the screen; many restart the engine in between, so that they
 * judge what was stored. The failure tests keep a FullDisk alive for one block, drain WriteQueue
 * inside it where writes are queued, and look at both the message and the state after a restart.
 * The last suites do without the fixture and build a RaceScene where they need a running race.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <numeric>
#include <set>

#include "model/BrickList.h"
#include "model/GameManager.h"
#include "model/LibraryBrick.h"
#include "model/SaveFolder.h"
#include "platform/core/Time.h"
#include "platform/device/DeviceServices.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/WriteQueue.h"
#include "support/FullDisk.h"
#include "support/Pointer.h"
#include "support/RaceScene.h"
#include "support/Shown.h"
#include "support/SmallDisk.h"
#include "ui/career/Accelerometer2D.h"
#include "ui/career/AlertEndRace.h"
#include "ui/career/AlertRecharge.h"
#include "ui/career/BrickTitle.h"
#include "ui/career/CareerService.h"
#include "ui/career/Garage.h"
#include "ui/career/Ladder.h"
#include "ui/career/ShopStock.h"
#include "vehicles/GameController.h"

namespace kv {
namespace {

class Career : public testing::Test {
protected:
    // The second of running time lets the loaded scene start before a test taps its controls. The
    // first visit also hands out a gift of 40 gems and one brick, so balances in tests that open
    // the hub start from 40.
    void OpenHub() {
        Scene::Load("RaceMenu");
        engine.RunFor(1);
    }

    // Taps strictly in the order given, since a later control may exist only because of an earlier
    // tap, as btnYes does after btnBuyCar.
    void Tap(std::initializer_list<const char*> controls) {
        for (const char* control : controls) pointer.Tap(control);
    }

    /// The scene of the race is left out: only the set-up counts here.
    static void SetUpRace(int map, const std::string& car = "acar2") {
        // The empty scene has to be in place before StartRace asks for the race's scene.
        PutAsset("Scenes/Race_Local", "scene.json", "{}");
        Ladder::StartRace(map, car);
    }

    // Declared before pointer, which is built from it: members are initialised in the order of
    // their declaration.
    TestEngine engine;
    Pointer pointer{engine};
};

/// Stays open until the test says how it ended.
struct HeldShareSheet final : IShareSheet {
    void Show(SharePost, std::function<void(ShareResult)> callback) override { done = std::move(callback); }
    // Holds the callback of the latest Show, so a second share replaces the first. Calling it
    // before any share has been opened would throw std::bad_function_call.
    std::function<void(ShareResult)> done;
};

TEST_F(Career, TheLadderGrowsInStrengthLapsAndPay) {
    // In all rows first place pays 40 + 5 * map and second 5 + map, so map 7 gives 75 and 12. The
    // points fit 450 + 90 * map + 3 * map * map: 642 for map 2. Level names come round again after
    // eight maps, which is why maps 2 and 10 share race03.
    const struct {
        int map, point, laps;
        bool topview;
        const char* level;
        int first, second;
    } rows[] = {{0, 450, 2, false, "race01", 40, 5},
                {2, 642, 2, true, "race03", 50, 7},
                {7, 1227, 2, true, "race08", 75, 12},
                {10, 1650, 3, false, "race03", 90, 15},
                {23, 4107, 3, true, "race08", 155, 28}};
    for (const auto& row : rows) {
        SetUpRace(row.map);
        const RaceSetup& setup = RaceSetup::Current();
        EXPECT_EQ(std::tuple(setup.lastMap.point, setup.lapsCount, setup.topview, GameManager::SceneName()),
                  std::tuple(row.point, row.laps, row.topview, row.level));
        EXPECT_EQ(Ladder::GetNo1(setup.lastMap), row.first);
        EXPECT_EQ(Ladder::GetNo2(setup.lastMap), row.second);
    }
    // Each earlier win takes 5 off the first prize: map 4 starts at 60, and three wins leave 45.
    // Ten wins would leave 10 by that rule, but the prize stops at 20, and the second prize stops
    // at 5.
    EXPECT_EQ(Ladder::GetNo1({.index = 4, .wins = 3}), 45);
    EXPECT_EQ(Ladder::GetNo1({.index = 4, .wins = 10}), 20);
    EXPECT_EQ(Ladder::GetNo2({.index = 4, .wins = 10}), 5);
}

TEST_F(Career, OpponentsDifferAndTheBestCarRacesOnlyInTheLastTier) {
    // Maps 15 and 16 lie on either side of the border of the last tier. One draw names only a few
    // cars, so the names of thirty draws are gathered before judging who can appear at all.
    for (const int map : {15, 16}) {
        std::set<std::string> seen;
        for (int draw = 0; draw < 30; ++draw) {
            SetUpRace(map, "buggy");
            const std::vector<std::string>& names = RaceSetup::Current().carNames;
            // Counted as a set, so that a rival drawn twice would bring the size below four.
            ASSERT_EQ(std::set(names.begin(), names.end()).size(), 4u);
            seen.insert(names.begin(), names.end());
        }
        EXPECT_FALSE(seen.contains("buggy"));
        EXPECT_EQ(seen.contains(Garage::Cars().back().name), map == 16);
    }

    // Too small a garage gives fewer rivals, and does not draw for ever.
    PutAsset("Career/Garage", "json", R"([{"name": "acar2", "title": "A"}, {"name": "buggy", "title": "B"},
                                          {"name": "coupe", "title": "C"}])");
    // The player drives acar2 by default, and coupe, as the last entry, is the best car and stays
    // out of map 0. That leaves buggy as the only name to draw.
    SetUpRace(0);
    EXPECT_EQ(RaceSetup::Current().carNames, std::vector<std::string>{"buggy"});
}

TEST_F(Career, OnlyAMapsFirstWinGivesABrick) {
    SetUpRace(8);
    // Third place earns nothing and does not open the next map; the win after it does.
    EXPECT_EQ(Ladder::Award(3).gems, 0);
    EXPECT_TRUE(Ladder::IsLocked(9));
    EXPECT_EQ(Ladder::Award(1).gems, 80);
    SetUpRace(8);
    // The first win paid 40 + 5 * 8 = 80, the second 5 less. Together they make the 155 gems
    // expected after the restart, while the brick is there only once.
    EXPECT_EQ(Ladder::Award(1).gems, 75);

    engine.Restart();
    EXPECT_EQ(CareerService::Gem(), 155);
    EXPECT_FALSE(Ladder::IsLocked(9));
    ASSERT_EQ(LibraryBrick::Pieces().size(), 1u);
    EXPECT_EQ(LibraryBrick::Pieces()[0].name, "ngon2");
    EXPECT_EQ(LibraryBrick::Pieces()[0].cid, 2);
}

TEST_F(Career, AResultThatCannotBeWrittenSaysSoWhateverItWon) {
    constexpr const char* kLost = "Your progress from this race could not be saved.";
    // Places 1 and 2 have a prize to lose, so the message must appear. Third place on this map
    // earns nothing, so there is nothing to report, and the screen shows +0 in all three cases.
    const struct {
        int map, place;
        bool won;
    } cases[] = {{8, 1, true}, {8, 2, true}, {8, 3, false}};
    for (const auto& [map, place, won] : cases) {
        SetUpRace(map);
        {
            // Full only while the result is shown. The disk has room again before the restart, so
            // the zeros read afterwards mean that nothing was stored, and not that storage was
            // still failing.
            const FullDisk disk(0);
            AlertEndRace::Instance().Show(place);
        }
        EXPECT_EQ(ShowsText(kLost), won) << map << " " << place;
        EXPECT_TRUE(ShowsText("+0")) << map << " " << place;
        EXPECT_FALSE(ShowsText("A new brick!")) << map << " " << place;
        engine.Restart();
        EXPECT_EQ(std::tuple(CareerService::Gem(), Ladder::Map(map).wins, LibraryBrick::Pieces().size()),
                  std::tuple(0, 0, 0u))
            << map << " " << place;
    }
}

TEST_F(Career, TheWelcomeGiftIsKeptWholeOrToldAndGivenAtTheNextVisit) {
    // What the child found after its first visit, as its exit code.
    constexpr int kKept = 10;
    constexpr int kToldAndNothingKept = 11;
    constexpr int kTold = 12;
    // The three parts that have to be stored together: gems, bricks and the mark of the first
    // visit. A mark without the gift would lose it for good, and a gift without the mark would be
    // given twice.
    const auto gift = [] {
        return std::tuple(CareerService::Gem(), LibraryBrick::Pieces().size(), Preferences::GetInt("firstgo"));
    };
    const auto none = std::tuple(0, 0u, 0);
    const auto whole = std::tuple(40, 1u, 1);

    std::set<int> outcomes;
    // The range has to reach from no room at all to room for everything, because the last check
    // demands that both permitted outcomes occur.
    for (std::size_t freePages = 0; freePages <= 6; ++freePages) {
        // Each round runs in its own process, so that a moved data folder, a full disk and a
        // restarted engine do not carry over into the next round.
        const pid_t child = fork();
        if (child == 0) {
            const LogCapture log;
            std::optional<FullDisk> standIn;
            // Where no small file system can be had, FullDisk sets the same limit in bytes: three
            // pages of 4096 bytes give 12288. It is optional so that it can be lifted before the
            // second visit.
            if (!MoveToSmallFileSystem(engine.DataFolder(), freePages)) standIn.emplace(freePages * getpagesize());
            OpenHub();
            WriteQueue::Finish();
            // Has to be read before the restart, which takes the message off the screen.
            const bool told = ShowsText("Could not save");
            // Both limits are lifted here, whichever was in use, so that the second visit has room
            // to write.
            standIn.reset();
            std::filesystem::remove(Ballast(engine.DataFolder()));

            // Restarted first, so that kept is what reached the disk. The second visit must then
            // end with exactly one gift: 80 gems would fail as surely as none.
            engine.Restart();
            const auto kept = gift();
            OpenHub();
            WriteQueue::Finish();
            engine.Restart();
            if (gift() != whole) _exit(1);
            // The exit code carries the verdict, since a failed EXPECT in the child would not
            // count in the parent. Whole and silent is 10, nothing and told is 11, told with
            // anything kept is 12, and the silent rest is 2. _exit also keeps the child from
            // running the parent's exit handlers and the remaining tests.
            _exit(kept == whole && !told ? kKept : kept == none && told ? kToldAndNothingKept : told ? kTold : 2);
        }
        int status = -1;
        waitpid(child, &status, 0);
        // A child that died of a signal has no exit code, and WEXITSTATUS would then mean nothing.
        ASSERT_TRUE(WIFEXITED(status)) << freePages << " pages free";
        const int outcome = WEXITSTATUS(status);
        EXPECT_TRUE(outcome == kKept || outcome == kToldAndNothingKept)
            << freePages << " pages free: "
            << (outcome == 1       ? "the next visit did not leave one whole gift"
                : outcome == kTold ? "told, but part of the gift was kept"
                                   : "part of the gift was kept, and nothing was said");
        outcomes.insert(outcome);
    }
    EXPECT_EQ(outcomes, (std::set{kKept, kToldAndNothingKept}));
}

TEST_F(Career, AGemRewardThatCannotBeWrittenIsToldAndPutBack) {
    const struct {
        const char* name;
        int winsOfTheFifthMap;
        std::function<void()> earn;
    } rewards[] = {
        {"video", 0,
         [&] {
             Tap({"btnWatch"});
             engine.RunFor(5.5);
         }},
        {"share", 0,
         [&] {
             Tap({"btnShare"});
             // The cast holds because every round below installs a HeldShareSheet before it earns
             // the reward.
             static_cast<HeldShareSheet&>(*Services().shareSheet).done(ShareResult::Done);
         }},
        {"rating", 1, [&] { Tap({"btnRate"}); }},
    };
    for (const auto& reward : rewards) {
        Services().shareSheet = std::make_unique<HeldShareSheet>();
        // Maps count from 0, so MapWin4 belongs to the fifth map, and only the rating needs a win
        // there.
        Preferences::SetInt("MapWin4", reward.winsOfTheFifthMap);
        OpenHub();
        Tap({"tabBank"});
        // Gets the welcome gift onto the disk before it fills up, so that only the reward can fail
        // and 40 is the balance to return to.
        WriteQueue::Finish();
        {
            const FullDisk disk(0);
            reward.earn();
            WriteQueue::Finish();
            // One more frame brings a failure found by the finished queue onto the screen.
            engine.RunFrames(1);
        }
        EXPECT_TRUE(ShowsText("Could not save")) << reward.name;
        EXPECT_TRUE(ShowsText("40")) << reward.name;
        engine.Restart();
        // The marks must be gone as well as the gems, or the reward could not be earned again.
        EXPECT_EQ(std::tuple(CareerService::Gem(), Preferences::Has("shared40"), Preferences::Has("rated")),
                  std::tuple(40, false, false))
            << reward.name;
    }
}

TEST_F(Career, TheResultReturnsToTheHubByItself) {
    AlertEndRace::Instance().Show(4);
    EXPECT_TRUE(ShowsText("4TH PLACE"));
    EXPECT_TRUE(ShowsText("+0"));
    // Together with the second below this pins the return to between 24.5 and 25.5 seconds. No
    // scene is loaded until then, hence the empty name.
    engine.RunFor(24.5);
    EXPECT_EQ(Scene::Name(), "");
    engine.RunFor(1);
    EXPECT_EQ(Scene::Name(), "RaceMenu");
}

TEST_F(Career, TheGarageSellsACarOnceItCanBePaidFor) {
    // Far outside the seven cars, so the garage has to fall back to the first one. From there
    // btnPrev wraps round to the last car, which the 40 gems of the gift cannot buy.
    Preferences::SetInt("LastCar", 99);
    OpenHub();
    EXPECT_TRUE(ShowsText("1 / 7"));
    Tap({"btnPrev", "btnBuyCar"});
    EXPECT_TRUE(ShowsText("Sorry, Not enough gems to buy."));
    Tap({"btnYes"});
    EXPECT_TRUE(ShowsControl("btnWatch"));

    CareerService::AddGems(100'000);
    Tap({"tabGarage", "btnNext", "btnBuyCar", "btnYes"});
    const int left = CareerService::Gem();
    // The balance was 100040, so the car must have cost more than 40.
    EXPECT_LT(left, 100'000);

    engine.Restart();
    OpenHub();
    Tap({"btnNext"});
    EXPECT_TRUE(ShowsControl("btnPlay"));
    // Also shows that a second visit brings no second gift, which would add 40.
    EXPECT_EQ(CareerService::Gem(), left);
}

TEST_F(Career, AHeldArrowRepeatsAndTheLadderStopsAtItsLocks) {
    OpenHub();
    Tap({"btnPlay"});
    EXPECT_TRUE(ShowsControl("btnRace"));
    pointer.Press(Pointer::On("btnNext"));
    // Long enough for the held arrow to repeat. It comes to rest on map 4, which is still locked
    // and therefore hides its pay and has no race button.
    engine.RunFor(1.8);
    pointer.Release();
    EXPECT_TRUE(ShowsText("4"));
    EXPECT_TRUE(ShowsText("+??"));
    EXPECT_FALSE(ShowsControl("btnRace"));

    for (int map = 0; map < Ladder::kMaps; ++map) Preferences::SetInt(fmt::format("MapWin{}", map), 1);
    // With every map won there is no next one to win, and the answer must still be a map.
    EXPECT_EQ(Ladder::NextToWin(), 22);
}

TEST_F(Career, APurchaseThatCannotBeWrittenCostsNothing) {
    CareerService::AddGems(100'000);
    OpenHub();
    Tap({"tabShop"});
    // Stores the gift and the added gems first, so that the full disk can only hit the purchases.
    WriteQueue::Finish();
    const int gems = CareerService::Gem();
    const std::vector<Piece> owned = LibraryBrick::Pieces();
    {
        // The limit is in bytes, so a write may get a few bytes out before it fails.
        const FullDisk disk(8);
        // Each btnDismiss closes the message of a failed purchase, which makes way for the next
        // tap.
        Tap({"btnBuy", "btnYes", "btnDismiss", "btnRestock", "btnYes", "btnDismiss"});
        Tap({"tabGarage", "btnNext", "btnBuyCar", "btnYes", "btnDismiss"});
        WriteQueue::Finish();
    }
    EXPECT_TRUE(ShowsControl("btnBuyCar"));
    EXPECT_EQ(CareerService::Gem(), gems);
    EXPECT_EQ(LibraryBrick::Pieces(), owned);
}

TEST_F(Career, StatsAreDealtInFullUpToWhatABrickCanHold) {
    // A stat holds at most 250, so three hold 750, and 900 points are cut to that. 499 and 501 lie
    // around two full stats: from 501 on, the third must take at least one point.
    for (const int points : {0, 1, 90, 250, 499, 501, 600, 750, 900}) {
        for (int deal = 0; deal < 50; ++deal) {
            const std::array<int, 3> stats = ShopStock::DealStats(points);
            ASSERT_EQ(std::accumulate(stats.begin(), stats.end(), 0), std::min(points, 750));
            ASSERT_LE(std::ranges::max(stats), 250);
            ASSERT_GE(std::ranges::min(stats), 0);
        }
    }
}

TEST_F(Career, ThreeOffersInARowShareNoTypeAndASmallCatalogueStillFillsOne) {
    // A copy, so that the resize below does not shrink the list that Load returned.
    BrickList catalogue = *BrickList::Load();
    std::set<std::string> types;
    for (int draw = 0; draw < 3; ++draw) {
        for (const Piece& offer : ShopStock::Draw(catalogue, 0)) types.insert(offer.GetFullpath());
    }
    // Three draws of 40 offers without a shared type make 120.
    EXPECT_EQ(types.size(), 120u);

    catalogue.items.resize(5);
    // With five types left, three draws cannot avoid repeats. Each must still offer all five
    // instead of waiting for fresh ones.
    for (int draw = 0; draw < 3; ++draw) EXPECT_EQ(ShopStock::Draw(catalogue, 0).size(), 5u);
}

TEST_F(Career, ADamagedShopFileIsSetAsideForANewOffer) {
    const std::string path = SaveFolder::SavePath("shop.data");
    Files::Write(path, ToBytes("damaged"));
    OpenHub();
    Tap({"tabShop"});
    EXPECT_TRUE(ShowsText("1 / 40"));
    // The unreadable bytes are moved and not lost, while the new offer of 40 is stored at the old
    // path.
    EXPECT_EQ(Files::Read(Files::DamagedPath(path)), ToBytes("damaged"));
    EXPECT_EQ(ShopStock::Load().value().size(), 40u);
}

TEST_F(Career, AShareOfUnknownOutcomePaysByItsLengthAndAtMostFourTimes) {
    Services().shareSheet = std::make_unique<HeldShareSheet>();
    OpenHub();
    Tap({"tabBank"});
    // The first share is too short to pay and does not count towards the limit. The other four
    // pay, and after the fourth the button is gone.
    for (const auto& [seconds, pay] : {std::pair{5, 0}, {10, 25}, {20, 40}, {40, 50}, {10, 25}}) {
        const int before = CareerService::Gem();
        Tap({"btnShare"});
        engine.RunFor(seconds);
        static_cast<HeldShareSheet&>(*Services().shareSheet).done(ShareResult::Unknown);
        EXPECT_EQ(CareerService::Gem() - before, pay) << seconds;
    }
    EXPECT_FALSE(ShowsControl("btnShare"));
}

TEST_F(Career, RatingIsOfferedAfterTheFifthMapAndPaysOnce) {
    Preferences::SetInt("MapWin4", 1);
    OpenHub();
    Tap({"tabBank", "btnRate"});
    EXPECT_EQ(CareerService::Gem(), 40 + 50);
    EXPECT_FALSE(ShowsControl("btnRate"));
    EXPECT_TRUE(ShowsControl("btnShare"));
}

TEST_F(Career, TheShopNamesABrickInPlainWords) {
    // The name is split at its capitals, and only the outer two measures are kept: 2x1.45x3
    // becomes 2×3. The other cases have a name that is replaced by a plain word, and one without a
    // size.
    EXPECT_EQ(BrickTitle("SlopeCorner 2x1.45x3"), "Slope Corner 2×3");
    EXPECT_EQ(BrickTitle("HangraoL 4x2.4x1"), "Fence 4×1");
    EXPECT_EQ(BrickTitle("ngon2"), "Shoot");
}

TEST(Recharge, IsPaidWithTenGemsAndNeverTakesTheBalanceBelowZero) {
    // The price is ten gems, so the two cases are the last balance that can pay and the first that
    // cannot.
    for (const auto& [gems, left, offered] : {std::tuple(10, 0, true), {9, 9, false}}) {
        RaceScene race;
        CareerService::AddGems(gems);
        race.Start(0);
        race.RunFor(1.5);  // until the race has faded in
        WheelVehicle& car = *GameController::PlayerCar();
        car.boost = 0;
        race.RunFrames(1);
        Pointer(race).Tap("Refill");
        EXPECT_EQ(ShowsControl("btnPayGems"), offered);
        // The dialog's answer, even where the button to pay was not shown.
        AlertRecharge::Instance().OnClick(AlertRecharge::kPayGems);
        race.RunFor(3);
        EXPECT_EQ(CareerService::Gem(), left);
        // The boost is full only where the gems were taken.
        EXPECT_EQ(car.boost >= car.maxBoost, offered);
        EXPECT_EQ(Time::Scale(), 1) << "the race goes on";
    }
}

TEST(TiltSteering, HasADeadZoneAndSteersIntoASlide) {
    EXPECT_EQ(Accelerometer2D::SteeringFor(0.05f, 0), 0);
    // On a scale where 1 is 90 degrees, 4.5 degrees count as level and 27.5 steer by half. The
    // slide angle shifts the result, in keeping with 1 - 45 / 90 = 0.5, and the result is held at
    // 1.
    EXPECT_NEAR(Accelerometer2D::SteeringFor(-27.5f / 90, 0), -0.5f, 1e-5f);
    EXPECT_EQ(Accelerometer2D::SteeringFor(0.9f, 30), 1);
    EXPECT_NEAR(Accelerometer2D::SteeringFor(0.9f, -45), 0.5f, 1e-5f);
}

TEST(TiltSteering, SteersTheRaceOnADeviceThatTiltsUntilThePlayerTakesTheButtons) {
    RaceScene race;
    // Pushed before the start, so that the race begins on a device that has reported a tilt.
    Input::Push(TiltEvent{{0.5f, 0, 0}});
    race.Start(0);
    race.RunFor(1.5);
    EXPECT_TRUE(ShowsControl("btnTilt"));
    EXPECT_FALSE(ShowsControl("btnLeft"));
    EXPECT_GT(GameController::PlayerCar()->steering, 0.5f);

    Pointer(race).Tap("btnTilt");
    EXPECT_TRUE(ShowsText("Switch to Touch Controls??"));
    EXPECT_EQ(Time::Scale(), 0) << "the race waits for the answer";
    Pointer(race).Tap("btnYes");
    race.RunFrames(1);
    EXPECT_TRUE(ShowsControl("btnLeft"));
    EXPECT_FALSE(ShowsControl("btnTilt"));
    // The fallback of 1 differs from the expected 0, so a setting that was not stored would fail
    // here.
    EXPECT_EQ(Preferences::GetInt("Accelerometer", 1), 0);
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace kv
