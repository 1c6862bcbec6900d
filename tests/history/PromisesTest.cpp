/*
 * Random edits, undos, saves and loads are played in a scene, and what the history brings back is
 * compared with snapshots taken earlier. RandomRun keeps these in Notes, indexed by the number of
 * actions since the new game. A save files a copy of the notes under its slot, a load takes that
 * copy back, and Play() ends by replaying the saved slots. Two tests drive such runs, and a third
 * checks that scene and inventory together keep the same bricks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "editor/InputManager.h"
#include "history/RandomEditor.h"
#include "history/RandomPlayer.h"
#include "history/SaveLoadGame.h"
#include "history/SceneState.h"
#include "history/actions/SelectAction.h"
#include "model/LibraryBrick.h"
#include "model/UniqueIds.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Preferences.h"
#include "support/FullDisk.h"
#include "support/Repeats.h"
#include "support/Shown.h"

namespace kv {
namespace {

constexpr int kSlots = 3;
// UndoAndRedo() also compares against this value: a run that undid everything redoes everything,
// without random stops.
constexpr int kAll = 1000;  ///< Steps to undo.

enum class Edits { ByCalls, ByHand };

/// A random run of edits, undos, saves and loads. It notes the scene after each recorded action, and holds every undo,
/// redo, load and step of a replay against those notes.
class RandomRun {
public:
    RandomRun(std::uint64_t seed, Edits edits, const std::string& level)
        : seed(seed), edits(edits), editor(seed), player(game, ~seed) {
        // An ASSERT returns from its function, which a constructor cannot do, so this is an
        // EXPECT. The scene noted below it gets index 0, for no actions yet.
        EXPECT_TRUE(game.Open(level));
        notes.scenes.emplace_back(SceneState::Now());
    }

    void Play(int steps) {
        // After the loop `step` equals `steps`, so a message with that number comes from the final
        // save or a replay.
        for (step = 0; step < steps && !testing::Test::HasFailure(); ++step) {
            if (editor.OneIn(45)) {
                editor.OneIn(3) && !slots.empty() ? Load() : Save();
            } else if (editor.OneIn(9)) {
                UndoAndRedo(editor.OneIn(8) ? kAll : 1 + editor.Below(5));
            } else {
                Edit();
            }
        }
        Save();
        for (const auto& [slot, saved] : slots) Watch(slot, saved);
    }

    std::set<Replay::ActionEnum> replayed;

private:
    struct Notes {
        /// By the number of actions since the new game; none in the middle of a gesture.
        std::vector<std::optional<SceneState>> scenes;
        // Added to the visible undo count, this gives the index into `scenes`: 7 saved and 2 still
        // undoable make 9.
        std::size_t saved = 0;  ///< How many of those have left the history.
    };

    static ActionHistory& History() { return BuildScene::Actions().BeginEdit(); }
    [[nodiscard]] std::size_t Count() const { return notes.saved + History().GetUndoCountVisual(); }

    // Does nothing once the test has failed, so the first difference is the one reported, and
    // nothing where no scene was noted.
    void Expect(const std::optional<SceneState>& expected, std::string_view what) const {
        if (testing::Test::HasFailure() || !expected) return;
        EXPECT_EQ(SceneState::Now().DifferenceFrom(*expected), "")
            << "seed " << seed << ", step " << step << ": " << what;
    }

    /// An open selection is no step of its own until something follows it.
    template <class Change>
    void Note(Change change) {
        // Say scenes 0 to 8 are noted and undos went back to 5. An edit that raises the count to 6
        // first cuts the notes to 0 to 5, since the undone actions are gone, and then notes scene
        // 6. If it raises the count to 7 at once, 6 stays empty as the middle of a gesture. An
        // edit that leaves the count alone replaces the current note.
        const std::size_t count = Count();
        change();
        if (Count() > count) notes.scenes.resize(count + 1);
        notes.scenes.resize(std::max(notes.scenes.size(), Count() + 1));
        if (History().OpenTop<Replay::SelectAction>() != nullptr) return;
        if (Count() < count) Expect(notes.scenes[Count()], "an edit that took back the one before");
        notes.scenes[Count()] = SceneState::Now();
    }

    void Edit() {
        Note([&] {
            // The frames run inside Note(), so that whatever they change belongs to this edit's
            // scene.
            game.RunFrames(2);
            Log::Info("step {}: {}", step, edits == Edits::ByHand ? player.Edit() : editor.Edit());
        });
    }

    void UndoAndRedo(int steps) {
        for (int i = 0; i < steps && !History().undo.empty(); ++i) {
            History().Undo();
            Expect(notes.scenes[Count()], fmt::format("undo to action {}", Count()));
        }
        // Leaves the undone actions waiting, so that a later edit meets a redo stack that is not
        // empty.
        if (editor.OneIn(3)) return;
        while (!History().redo.empty() && (steps == kAll || !editor.OneIn(5))) {
            History().Redo();
            Expect(notes.scenes[Count()], fmt::format("redo of action {}", Count()));
        }
    }

    void Save() {
        // Flushing can change the count, so it goes through Note() and the count is read
        // afterwards.
        Note([] { History().Flush(); });
        const int slot = 1 + editor.Below(kSlots);
        if (editor.OneIn(5)) {
            // The refused save touches neither `notes` nor `slots`. Later undos thus check that
            // the history survived it, and Watch() that the slot still holds its earlier save.
            const FullDisk disk(100);
            EXPECT_FALSE(BuildScene::Save(slot));
            return;
        }
        const std::size_t count = Count();
        EXPECT_TRUE(BuildScene::Save(slot));
        // The saved actions now count as `saved` instead of as undoable ones. Notes of undone
        // actions are dropped, so the last scene is the one that was saved, as Load() and Watch()
        // expect.
        notes.saved = count;
        notes.scenes.resize(count + 1);
        slots[slot] = notes;
    }

    void Load() {
        const auto& [slot, saved] = *std::next(slots.begin(), editor.Below(static_cast<int>(slots.size())));
        // Half of the loads start from a restarted game, the others replace the scene in play.
        if (editor.OneIn(2)) game.Restart();
        ASSERT_TRUE(game.Load(slot));
        notes = saved;
        Expect(notes.scenes.back(), "load");
    }

    /// To the end and back again.
    void Watch(int slot, const Notes& saved) {
        // A slot saved before any action has nothing to replay.
        if (testing::Test::HasFailure() || saved.saved == 0) return;
        const LogCapture log;
        ASSERT_TRUE(game.OpenReplay(slot));
        // A replay opens at its start, with the whole saved history waiting to be redone.
        ASSERT_EQ(History().redo.size(), saved.saved) << "seed " << seed;
        while (!History().redo.empty()) {
            // Read before Redo(), which takes the entry off this list.
            const Replay::ActionEnum code = History().redo.back()->Enum();
            replayed.insert(code);
            game.RunFrames(2);
            History().Redo();
            // The replay starts at action 0, so the size of its undo list is the index. Count()
            // would add `saved` of the run just played.
            Expect(saved.scenes[History().undo.size()],
                   fmt::format("replay of action {}, code {}", History().undo.size(), static_cast<int>(code)));
        }
        while (!History().undo.empty()) History().Undo();
        // On the way back only the starting scene is compared, not the steps between.
        Expect(saved.scenes.front(), "rewind");
        EXPECT_FALSE(log.Contains("Skipped")) << "seed " << seed;
    }

    std::uint64_t seed;
    Edits edits;
    int step = 0;
    // Must stay above `player`, which is constructed from it; members are initialised in the order
    // they are declared.
    Editing game;
    RandomEditor editor;
    RandomPlayer player;
    Notes notes;
    std::map<int, Notes> slots;
};

/// KORVALIN_SEEDS=500 makes a longer hunt of a test, and KORVALIN_FIRST_SEED says where it starts.
void ForSeeds(int usual, const std::function<void(int seed)>& run) {
    // A first seed of 20 with 500 seeds runs 20 to 519, or up to the first failure.
    const int first = Repeats("KORVALIN_FIRST_SEED", 1);
    const int end = first + Repeats("KORVALIN_SEEDS", usual);
    for (int seed = first; seed < end && !testing::Test::HasFailure(); ++seed) run(seed);
}

TEST(Promises, UndoSavesAndReplaysGiveTheSameScenesThroughRandomEdits) {
    std::set<Replay::ActionEnum> replayed;
    const auto play = [&](int seed) {
        RandomRun run(seed, Edits::ByCalls, "small");
        run.Play(400);
        replayed.merge(run.replayed);
    };
    ForSeeds(4, play);
    // Few runs undo a pin joint for good.
    constexpr std::size_t kKinds = 18;
    // Goes on from where the usual four seeds end, and only until the runs have replayed enough
    // kinds.
    for (int seed = 5; seed < 30 && replayed.size() < kKinds && !HasFailure(); ++seed) play(seed);
    // More kinds fail this as well, so when the runs reach a new kind of action, kKinds must grow
    // with it.
    EXPECT_EQ(replayed.size(), kKinds) << "the runs no longer reach every kind of action";
}

TEST(Promises, TheyHoldForEditsMadeByHandInEveryLevel) {
    constexpr std::array kLevels{"plain", "small", "small", "airfield", "small", "village",
                                 "small", "hills", "small", "harbour",  "small", "stunts"};
    // The seed picks the level: 3 plays "airfield", and twelve seeds in a row go through the whole
    // list.
    ForSeeds(2, [&](int seed) { RandomRun(seed, Edits::ByHand, kLevels[seed % kLevels.size()]).Play(150); });
}

TEST(Promises, TheWorkshopNeitherLosesNorGainsABrick) {
    // Counts the inventory and the scene together, so a brick may move between them freely. A
    // multiset keeps equal bricks apart by number, and colour is not compared.
    const auto owned = [] {
        std::multiset<std::tuple<std::string, int, int, int>> bricks;
        const auto add = [&](const Piece& piece) {
            bricks.emplace(piece.name, piece.accel, piece.boost, piece.energy);
        };
        std::ranges::for_each(LibraryBrick::Pieces(), add);
        for (const PieceObject* brick : UniqueIds::All()) {
            // The registry can list inactive bricks, which are not in the scene.
            if (brick->Object().IsActive()) add(brick->CloneSingle());
        }
        return bricks;
    };
    // As the player leaves by the menu, which puts the inventory back as it was saved.
    const auto quitWithoutSaving = [](Editing& game) {
        while (InputManager::IsLocked()) game.RunFrames(1);
        game.Type(KeyCode::Escape);
        game.mouse.Tap("Quit");
        game.mouse.Tap("btnYes");
        game.RunFor(1);
        ASSERT_EQ(Scene::Name(), "RaceMenu");
        // Opens the car again as last saved, to match the inventory that quitting put back.
        ASSERT_TRUE(game.OpenUpgrade("acar2", "upgra2"));
    };
    ForSeeds(1, [&](int seed) {
        Editing game;
        Preferences::SetInt("firstgo", 1);  // the hub's welcome gift would count as a brick made
        for (int gift = 0; gift < 12; ++gift) LibraryBrick::AddDefaultBricks();
        // Two equal bricks with accel 30 and one with 70, so that a lost duplicate shows as well
        // as a changed value.
        for (const int color : {3, 3, 7}) {
            Piece brick = BuildScene::Record(BuildScene::kBrick, kZero);
            brick.cid = color;
            brick.accel = static_cast<std::uint8_t>(10 * color);
            LibraryBrick::AddToLib(brick);
        }
        // Quitting goes back to the saved inventory, so the starting stock has to be on disk
        // before the first step.
        ASSERT_TRUE(LibraryBrick::SaveToDisk());
        ASSERT_TRUE(game.OpenUpgrade("acar2", "upgra2"));
        const auto atFirst = owned();
        RandomPlayer player(game, seed);
        RandomStream random(~seed);
        for (int step = 0; step < 150; ++step) {
            Log::Info("step {}: {}", step, player.Edit());
            while (random.Range(0, 5) == 0) BuildScene::Actions().Undo();
            while (random.Range(0, 3) == 0) BuildScene::Actions().Redo();
            if (random.Range(0, 40) == 0) {
                // A car that cannot be written keeps its bricks, and the inventory its own.
                const FullDisk disk(100);
                ASSERT_FALSE(SaveLoadGame::SaveCar("acar2"));
                game.RunFrames(1);
                ASSERT_TRUE(ShowsText("Could not save"));
                game.mouse.Tap("btnDismiss");
            } else if (random.Range(0, 50) == 0) {
                ASSERT_TRUE(SaveLoadGame::SaveCar("acar2"));
                // After the restart the bricks are counted from what the save wrote, not from what
                // was in memory.
                game.Restart();
                ASSERT_TRUE(game.OpenUpgrade("acar2", "upgra2"));
            } else if (random.Range(0, 40) == 0) {
                quitWithoutSaving(game);
            }
            ASSERT_EQ(owned(), atFirst) << "seed " << seed << ", step " << step;
        }
    });
}

}  // namespace
}  // namespace kv
