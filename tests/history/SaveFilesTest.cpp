/*
 * Tests that a save slot stays usable when its files are damaged, old, impossible to write or cut
 * off by a killed process. The fixture saves a small scene to slot 1 and keeps the bytes of both
 * files, from which the tests make their damaged copies and against which they compare what is on
 * disk. Most checks end in ExpectReplayEndsInItsScene, which requires that the scene file of a
 * slot and its replay lead to the same state.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

#include "history/ReplayFile.h"
#include "history/SaveLoadGame.h"
#include "history/SceneFile.h"
#include "history/SceneState.h"
#include "history/Seams.h"
#include "history/actions/LookActions.h"
#include "model/ByteConvert.h"
#include "model/GameManager.h"
#include "model/UniqueIds.h"
#include "platform/core/Random.h"
#include "platform/storage/SafeWrite.h"
#include "support/BuildScene.h"
#include "support/FullDisk.h"
#include "support/Hex.h"
#include "support/Repeats.h"

namespace kv {
namespace {

// Works on a copy, so the bytes passed in stay as they are. It overwrites and never lengthens:
// offset and patch together must fit into the bytes. Patching "09" at offset 0 turns the version
// 08 00 00 00 into 9, as the lowest byte comes first.
Bytes Patched(Bytes bytes, std::ptrdiff_t offset, const char* hex) {
    std::ranges::copy(Hex(hex), bytes.begin() + offset);
    return bytes;
}

// The size must not exceed that of the bytes, or resize would append zeros instead of cutting.
Bytes Cut(Bytes bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

/// Slot 1 holds a brick joined to the ground and a loose one.
class SaveFiles : public testing::Test, public IDialogs {
protected:
    SaveFiles() {
        // Messages to the player now arrive in ShowMessage, where tests can read them. Questions
        // get no answer.
        IDialogs::Set(this);
        BuildScene::Connect(BuildScene::Spawn({5.5f, BuildScene::kRestingBrick, 5.5f}));
        BuildScene::Spawn({15.5f, BuildScene::kRestingBrick, 5.5f});
        BuildScene::Save(1);
        // The files exist only after the save above, and an absent one would leave nothing to
        // dereference.
        scene = *Files::Read(files.scene);
        replay = *Files::Read(files.replay);
    }

    void ShowMessage(std::string text) override { message = text; }
    void AskYesNo(std::string /*question*/, std::function<void(bool)> /*answer*/) override {}

    template <class Change>
    [[nodiscard]] Bytes SceneWith(Change change) const {
        // Decoding, changing and encoding again gives a file whose layout is right while its
        // content may be impossible. Such files get past the checks for length and reach those for
        // meaning.
        BinaryLocalScene image = *ByteConvert::FromBytes<BinaryLocalScene>(scene);
        change(image);
        return ByteConvert::GetBytes(image);
    }

    // Redoes without running frames, so the result does not depend on the timing of the replay
    // player.
    static void PlayToTheEnd() {
        ActionHistory& history = BuildScene::Actions().History();
        while (!history.redo.empty()) history.Redo();
    }

    // The loaded scene is the measure and the played replay has to match it. A failed ASSERT
    // leaves only this function, so the calling test goes on. Afterwards the replay of the slot is
    // the open scene, which callers may go on to examine.
    void ExpectReplayEndsInItsScene(int slot) {
        ASSERT_TRUE(game.Load(slot));
        const SceneState held = SceneState::Now();
        ASSERT_TRUE(game.OpenReplay(slot));
        PlayToTheEnd();
        EXPECT_EQ(SceneState::Now().DifferenceFrom(held), "");
    }

    BuildScene game;
    const SlotFiles files{1};
    Bytes scene;
    Bytes replay;
    std::string message;
};

// The same head and body serve three versions, which differ in what lies between them. Version 6
// has nothing there, while version 7 has the race track as a length of four bytes followed by its
// characters, here 1 and "r".
TEST(SceneImage, MatchesItsLayoutInEveryVersion) {
    const std::string head =
        "03000000 ffffffff 02000000 6162 0000803f 00000040 00000000 00000000 00000000 000000c0 05000000 06000000";
    const std::string body =
        "09000000 04 01000000 01000000 01000000 00 01 03 0b 0000 0000 00000000 01000000 01 00000000";
    BinaryLocalScene image{.scenename = "ab",
                           .camera = {1, 2, 0},
                           .cameraTarget = {0, 0, -2},
                           .scoreTerrain = 5,
                           .scoreConnect = 6,
                           .total = 9,
                           .skybox = 4,
                           .grid = {1, 1, {{0, 1, 3, 11}}},
                           .networkList = {{1}}};
    EXPECT_EQ(ByteConvert::GetBytes(image), Hex("08000000" + head + "00000000" + body));
    image.version = 6;
    EXPECT_EQ(ByteConvert::FromBytes<BinaryLocalScene>(Hex("06000000" + head + body)), image);
    image.version = 7;
    image.raceTrack = "r";
    EXPECT_EQ(ByteConvert::FromBytes<BinaryLocalScene>(Hex("07000000" + head + "01000000 72" + body)), image);
}

TEST_F(SaveFiles, ADamagedSceneLeadsToTheStartMenuAndIsLeftAlone) {
    // The reason is looked for in the log, so a file refused on other grounds fails the test.
    // Bytes 12 to 15 hold the length of the scene name; ffffff7f makes it 2147483647, far more
    // than the file has left, hence "cut short". The loose brick is pieceList[0], and id 1 already
    // belongs to the brick joined to the ground.
    const struct {
        const char* reason;
        Bytes bytes;
    } cases[] = {
        {"missing or empty", {}},
        {"cut short", Cut(scene, 3)},
        {"cut short", Cut(scene, scene.size() - 1)},
        {"cut short", Patched(scene, 12, "ffffff7f")},
        {"later version", Patched(scene, 0, "09")},
        {"camera", SceneWith([](auto& image) { image.camera.x = 1e30f; })},
        {"impossible pose", SceneWith([](auto& image) { image.pieceList[0].rot = Quat(0, 0, 0, 0); })},
        {"too large", SceneWith([](auto& image) { image.total = INT32_MAX; })},
        {"one id", SceneWith([](auto& image) { image.pieceList[0].id = 1; })},
        {"cannot be used", SceneWith([](auto& image) { image.grid.xCount = INT32_MAX; })},
        {"cannot be used", SceneWith([](auto& image) { image.grid.rooms.pop_back(); })},
        {"cannot be used", SceneWith([](auto& image) { image.grid.rooms[0].id = 200; })},
    };
    for (const auto& damage : cases) {
        const LogCapture log;
        Files::Write(files.scene, damage.bytes);
        EXPECT_FALSE(game.Load(1)) << damage.reason;
        EXPECT_TRUE(log.Contains(damage.reason)) << damage.reason;
        // A refused load must leave the file byte for byte as it was, so that nothing in it is
        // lost.
        EXPECT_EQ(Files::Read(files.scene), damage.bytes);
    }
}

TEST_F(SaveFiles, ADamagedReplayLeadsToTheStartMenuButItsSceneStillLoads) {
    const struct {
        const char* reason;
        Bytes bytes;
    } cases[] = {
        {"no replay", Cut(replay, ReplayFile::kHeaderSize)},
        {"BaseAction.LoadFromBytes", Cut(replay, replay.size() - 1)},
        {"BaseAction.LoadFromBytes", Patched(replay, 0, "ffffff7f")},
        {"_redo.Count != _header.actionCount : 0 != 1", Patched(Patched(replay, 0, "01"), 24, "02")},
        {"header", Patched(replay, 0, "ffffffff")},
        {"header", Patched(replay, 8, "ffffff7f")},
        {"header", Patched(replay, 8, "ffffffff")},
        {"header", Patched(replay, 12, "09")},
        {"header", Patched(replay, 16, "2e2e2f")},
        {"cut short", Patched(Patched(replay, 0, "00"), 8, "02")},
    };
    for (const auto& damage : cases) {
        const LogCapture log;
        Files::Write(files.replay, damage.bytes);
        EXPECT_FALSE(game.OpenReplay(1)) << damage.reason;
        EXPECT_TRUE(log.Contains(damage.reason)) << damage.reason;
        // The replay is refused on its own account: the scene file beside it is intact and has to
        // load in each case.
        EXPECT_TRUE(game.Load(1)) << damage.reason;
        EXPECT_EQ(Files::Read(files.replay), damage.bytes);
    }
    // The bytes of the last case are still on disk. Saving over them must first set them aside
    // under the damaged path, so a case added at the end changes what is compared here.
    BuildScene::Save(1);
    EXPECT_EQ(Files::Read(Files::DamagedPath(files.replay)), std::rbegin(cases)->bytes);
    ExpectReplayEndsInItsScene(1);
}

TEST_F(SaveFiles, OlderVersionsLoadAndAreSavedAsTheCurrentOne) {
    for (const int version : {6, 7}) {
        Files::Write(files.scene, SceneWith([&](auto& image) { image.version = version; }));
        ASSERT_TRUE(game.Load(1));
        BuildScene::Save(2);
        // Only the version is compared, the first four bytes of the file.
        EXPECT_EQ(Cut(*Files::Read(SlotFiles(2).scene), 4), Hex("08000000"));
        EXPECT_EQ(UniqueIds::All().size(), 2U);
    }
}

TEST_F(SaveFiles, ABrickThatCannotBeMadeIsSkippedAloneAndItsFileRescued) {
    const LogCapture log;
    // The unknown brick goes to the front, so that the two good ones come after the failure and
    // show that loading carries on.
    const Bytes damaged = SceneWith([](auto& image) {
        image.pieceList.insert(image.pieceList.begin(), BuildScene::Record("Bricks/Unknown", kZero));
    });
    Files::Write(files.scene, damaged);
    ASSERT_TRUE(game.Load(1));
    EXPECT_EQ(UniqueIds::All().size(), 2U);
    // Slot 2 is saved first to show that this does not use up the rescue. The damaged file belongs
    // to slot 1 and must still be set aside when that slot is overwritten.
    BuildScene::Save(2);
    BuildScene::Save(1);
    EXPECT_EQ(Files::Read(Files::DamagedPath(files.scene)), damaged);
    ExpectReplayEndsInItsScene(1);
}

TEST_F(SaveFiles, AStartSceneSurvivesSavesWithoutActions) {
    // Without a replay file the scene itself is the start. The second round loads what the first
    // has saved, and the two saves in a row have no action between them.
    Files::Remove(files.replay);
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(game.Load(1));
        BuildScene::Save(1);
        BuildScene::Save(1);
    }
    // One action on top of the start scene goes to slot 2 only. Each slot must then replay to its
    // own scene.
    Replay::SetColorAction::Push(3);
    BuildScene::Save(2);
    ExpectReplayEndsInItsScene(1);
    ExpectReplayEndsInItsScene(2);
}

TEST_F(SaveFiles, AFailedSaveKeepsTheFilesAndTheHistoryAndSaysSo) {
    // A failed save may change nothing: the scene stays dirty, both directions of the history keep
    // their actions and both files keep their bytes. The message is cleared first, so that one
    // from an earlier failure cannot pass for a new one.
    const auto expectFailure = [&] {
        message.clear();
        EXPECT_FALSE(BuildScene::Save(1));
        EXPECT_EQ(message, "Could not save");
        EXPECT_TRUE(SaveLoadGame::Dirty());
        EXPECT_EQ(BuildScene::Actions().UndoCount(), 1);
        EXPECT_EQ(BuildScene::Actions().RedoCount(), 1);
        EXPECT_EQ(Files::Read(files.scene), scene);
        EXPECT_EQ(Files::Read(files.replay), replay);
    };
    // The history starts anew after the save in the fixture. Two actions with one of them undone
    // leave one to undo and one to redo, the counts that expectFailure asks for.
    Replay::SetColorAction::Push(3);
    BuildScene::Spawn({25.5f, BuildScene::kRestingBrick, 5.5f});
    BuildScene::Actions().Undo();
    for (const rlim_t room : {0, 100}) {
        const FullDisk disk(room);
        expectFailure();
    }
    {
        // The scene could be written, but not the replay.
        const LogCapture log;
        // A directory in the place of the staging file makes writing the replay fail. As the scene
        // can be written here, its old file must not be replaced until the replay is written too,
        // or the two would no longer match.
        std::filesystem::create_directory(SafeWrite::StagingPath(files.replay));
        expectFailure();
        std::filesystem::remove(SafeWrite::StagingPath(files.replay));
    }
    // The redo that outlived the failed saves brings back the third brick, which is counted at the
    // end.
    BuildScene::Actions().Redo();
    EXPECT_TRUE(BuildScene::Save(1));
    EXPECT_FALSE(SaveLoadGame::Dirty());
    ExpectReplayEndsInItsScene(1);
    EXPECT_EQ(UniqueIds::All().size(), 3U);
}

TEST_F(SaveFiles, EditsAndSavesThatFollowASaveAtOnceAreKept) {
    // No frame runs between these saves. Colours 1 and 3 go to slot 1 and colour 2 to slot 2, so
    // the later save to slot 1 has to win without disturbing the other slot.
    for (const int colour : {1, 2, 3}) {
        Replay::SetColorAction::Push(colour);
        SaveLoadGame::SaveLocalScene(colour == 2 ? 2 : 1);
    }
    // This colour comes after the last save, so it is the one action left to undo and must not get
    // into a file.
    Replay::SetColorAction::Push(4);
    game.RunFrames(1);
    EXPECT_EQ(BuildScene::Actions().UndoCount(), 1);
    EXPECT_TRUE(SaveLoadGame::Dirty());
    // Slot 1 comes last because the colour is read from the scene that this check leaves open.
    ExpectReplayEndsInItsScene(2);
    ExpectReplayEndsInItsScene(1);
    EXPECT_EQ(GameManager::SelectedPiece()->ColorId(), 3);
}

TEST_F(SaveFiles, AProcessKilledWhileSavingLeavesASlotThatLoadsAndReplays) {
    RandomStream random(7);
    for (int round = 0; round < Repeats("KORVALIN_KILLS", 10) && !HasFailure(); ++round) {
        ASSERT_TRUE(game.Load(1));
        // The child gets a copy of the memory but only of the thread that calls fork, so no write
        // may be pending at that moment.
        WriteQueue::Finish();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The id count stays the same, so only the order of the writes keeps scene and replay in step.
        if (child == 0) {
            // The loop never ends, which keeps the child from running on into the rest of the
            // test. The colour changes each time, with 19 followed by 0, so a scene and a replay
            // from different saves can be told apart.
            for (;;) {
                Replay::SetColorAction::Push((GameManager::SelectedPiece()->ColorId() + 1) % 20);
                BuildScene::Save(1);
            }
        }
        // A wait of up to 60 milliseconds lets the kill fall at varying points of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 60'000)));
        kill(child, SIGKILL);
        // Besides collecting the child, this waits until it is gone, so that nothing writes to the
        // slot while it is being read.
        waitpid(child, nullptr, 0);
        game.Restart();
        ExpectReplayEndsInItsScene(1);
    }
}

TEST_F(SaveFiles, NoChangedByteMakesALoadOrAReplayCrash) {
    const LogCapture log;
    RandomStream random(3);
    // Even rounds change a byte of the replay and odd ones a byte of the scene. Refusal and
    // success are both allowed, since many bytes can change without harm. The fixed seed repeats
    // the same changes in every run.
    for (int round = 0; round < 120; ++round) {
        const bool inReplay = round % 2 == 0;
        Bytes bytes = inReplay ? replay : scene;
        bytes[random.Range(0, static_cast<int>(bytes.size()))] = static_cast<std::uint8_t>(random.Next());
        Files::Write(inReplay ? files.replay : files.scene, bytes);
        if (inReplay && game.OpenReplay(1)) PlayToTheEnd();
        if (!inReplay && game.Load(1)) {
            // What did load must be fit to save: captured and encoded again, it has to pass the
            // reader's own checks.
            EXPECT_TRUE(SceneFile::Read(ByteConvert::GetBytes(SceneFile::Capture()), "What loaded")) << round;
        }
    }
}

}  // namespace
}  // namespace kv
