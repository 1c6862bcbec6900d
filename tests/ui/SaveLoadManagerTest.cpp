/*
 * Works the screen of save slots in its save, load and replay modes, and checks the files and
 * scenes that result. The fixture opens the screen, taps controls in turn and waits for queued
 * writes, so that a test can look at the outcome at once. One test stops the game, moves its data
 * folder and starts it again there, to show that saves follow the folder in use. The date labels
 * are tested apart, with fixed times.
 */
#include "ui/SaveLoadManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>

#include "history/SaveLoadGame.h"
#include "model/GameManager.h"
#include "support/BuildScene.h"
#include "support/Pointer.h"
#include "support/Shown.h"
#include "ui/SaveSlotUI.h"

namespace kv {
namespace {

using SaveLoadState::Mode;

class SaveSlots : public testing::Test {
protected:
    void Open(Mode mode) {
        // The callback counts closings, so a test can tell one from none or two.
        SaveLoadManager::Open(mode, [this] { ++closed; });
        game.RunFrames(1);
    }
    void Tap(std::initializer_list<std::string_view> controls) {
        for (const std::string_view control : controls) pointer.Tap(control);
        // Saving is queued; without this wait a check could run before the file is written.
        WriteQueue::Finish();
    }

    BuildScene game;
    Pointer pointer{game};
    int closed = 0;
};

TEST_F(SaveSlots, SavesToTheChosenSlotOfPagesThatWrapRound) {
    Open(Mode::SaveGame);
    EXPECT_FALSE(ShowsControl("deleteBtn"));
    // One step back from the first page wraps to the ninth. Agreeing there must save nothing, as
    // the selection of slot 2 was dropped.
    Tap({"slot2", "btnPrevious", "btnAgree"});
    EXPECT_TRUE(ShowsText("9/9"));
    EXPECT_FALSE(ShowsText("Today")) << "turning the page drops the selection";

    Tap({"slot6", "btnAgree"});
    // With six slots to a page, the sixth slot of page 9 is 8 * 6 + 6 = 54.
    EXPECT_EQ(GameManager::SaveSlot(), 54);
    EXPECT_TRUE(ShowsText("Today"));
    EXPECT_TRUE(Gui::ClippedTexts().empty());
    Tap({"btnNext", "btnClose"});
    EXPECT_EQ(closed, 1);
}

TEST_F(SaveSlots, DeletingAReplayLeavesItsSceneToLoad) {
    BuildScene::Spawn({5, 5, 5});
    BuildScene::Save(2);
    // The handle turns empty once the scene's manager is gone, which tells whether another scene
    // has replaced this one.
    const Handle<ActionManager> firstScene = BuildScene::Actions();
    Open(Mode::Replay);
    EXPECT_TRUE(ShowsText("Today"));
    Tap({"slot2", "deleteBtn", "btnAgree"});
    EXPECT_FALSE(ShowsText("Today"));
    // Time enough for a load to show itself, if the deletion had started one by mistake.
    game.RunFor(1);
    EXPECT_TRUE(firstScene);

    Open(Mode::LoadGame);
    EXPECT_TRUE(ShowsText("Today"));
    Tap({"slot2", "btnAgree"});
    game.RunFor(2);
    EXPECT_FALSE(firstScene);
    EXPECT_NE(GameManager::SelectedPiece(), nullptr);
}

TEST_F(SaveSlots, AreThoseOfTheDataFolderThatTheGameRunsWithWhereverItWasFirst) {
    namespace fs = std::filesystem;
    using Move = void (*)(const fs::path&, const fs::path&);
    const Move rename = [](const fs::path& from, const fs::path& to) { fs::rename(from, to); };
    const Move copy = [](const fs::path& from, const fs::path& to) { fs::copy(from, to, fs::copy_options::recursive); };
    const Move stay = [](const fs::path&, const fs::path&) {};
    const struct {
        const char* how;
        std::string first, second;
        Move move;
        // The names that may be in the parent folder at the end. A folder made anew at the old
        // place would be one too many.
        std::set<std::string> left;
    } cases[] = {
        {"renamed", "A", "B", rename, {"B"}},
        {"copied", "A", "B", copy, {"A", "B"}},
        {"named by bytes that are not UTF-8", "A\xff", "A\xff", stay, {"A\xff"}},
    };
    for (const auto& [how, first, second, move, left] : cases) {
        const TempFolder places;
        const fs::path from = fs::path(places.Path()) / first;
        const fs::path to = fs::path(places.Path()) / second;
        game.RestartIn(from);
        ASSERT_TRUE(game.Open());
        BuildScene::Spawn({5, 5, 5});
        ASSERT_TRUE(BuildScene::Save(2));
        game.Stop();
        // Kept from before the move, to be compared with the old folder's file after the second
        // run has saved elsewhere.
        const Bytes slot = *Files::Read(from / "Save/2.data");
        move(from, to);

        game.RestartIn(to);
        ASSERT_TRUE(game.Open());
        Open(Mode::LoadGame);
        EXPECT_TRUE(ShowsText("Today")) << how;
        EXPECT_TRUE(BuildScene::Save(5)) << how;
        game.Stop();
        EXPECT_TRUE(fs::exists(to / "Save/5.data")) << how;
        std::set<std::string> found;
        for (const fs::path& entry : fs::directory_iterator(places.Path())) found.insert(entry.filename());
        EXPECT_EQ(found, left) << how;
        // Of the three cases this holds for the copy alone, where the first folder is still there
        // and must not have been touched.
        if (from != to && fs::exists(from)) {
            EXPECT_FALSE(fs::exists(from / "Save/5.data")) << how;
            EXPECT_EQ(Files::Read(from / "Save/2.data"), slot) << how;
        }
        // An older game reads the key, so it stays, naming the folder as near as JSON can.
        using Json = nlohmann::json;
        const Json preferences = Json::parse(AsText(*Files::Read(to / "preferences.json")), nullptr, false);
        // The byte \xff is not valid UTF-8, and a strict dump would throw on it. The replace
        // handler writes the replacement character instead, which is what the stored text is
        // compared with.
        EXPECT_EQ(preferences.value("SaveFolder", Json()).dump(),
                  Json(fs::canonical(to).string()).dump(-1, ' ', false, Json::error_handler_t::replace))
            << how;
    }
}

TEST(SlotDates, GoByTheCalendarDay) {
    const auto at = [](int year, int month, int day, int hour, int minute) {
        // The C library counts months from 0 and years from 1900; -1 leaves it to mktime to find
        // out about daylight saving time.
        std::tm time{.tm_min = minute,
                     .tm_hour = hour,
                     .tm_mday = day,
                     .tm_mon = month - 1,
                     .tm_year = year - 1900,
                     .tm_isdst = -1};
        return std::mktime(&time);
    };
    // One minute past midnight sets days apart from hours: 23:59 is just two minutes earlier and
    // already "Yesterday", while a time 24 hours and 2 minutes back gets its date.
    const std::time_t now = at(2025, 1, 1, 0, 1);
    EXPECT_EQ(SaveSlotUI::DateLabel(at(2025, 1, 1, 0, 0), now), "Today");
    EXPECT_EQ(SaveSlotUI::DateLabel(at(2024, 12, 31, 23, 59), now), "Yesterday");
    EXPECT_EQ(SaveSlotUI::DateLabel(at(2024, 12, 30, 23, 59), now), "2024-12-30");
}

}  // namespace
}  // namespace kv
