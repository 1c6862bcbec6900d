#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>

#include "history/RandomEditor.h"
#include "history/SceneState.h"
#include "history/actions/SelectAction.h"
#include "platform/core/Log.h"
#include "support/BuildScene.h"
#include "support/FullDisk.h"

namespace kv {
namespace {

constexpr int kSteps = 400;
constexpr int kSlots = 3;

/// A random run of edits, undos, saves and loads. It notes the scene after each recorded action, and holds every undo,
/// redo, load and step of a replay against those notes.
class RandomRun {
public:
    explicit RandomRun(std::uint64_t seed) : seed(seed), editor(seed) { notes.scenes.push_back(SceneState::Now()); }

    void Play() {
        for (step = 0; step < kSteps && !testing::Test::HasFailure(); ++step) {
            if (editor.OneIn(45)) {
                editor.OneIn(3) && !slots.empty() ? Load() : Save();
            } else if (editor.OneIn(9)) {
                UndoAndRedo(editor.OneIn(8) ? kSteps : 1 + editor.Below(5));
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
        std::vector<SceneState> scenes;  ///< By the number of actions since the new game.
        std::size_t saved = 0;           ///< How many of those have left the history.
    };

    static ActionHistory& History() { return BuildScene::Actions().BeginEdit(); }
    [[nodiscard]] std::size_t Count() const { return notes.saved + History().GetUndoCountVisual(); }

    void Expect(const SceneState& expected, std::string_view what) const {
        if (testing::Test::HasFailure()) return;
        EXPECT_EQ(SceneState::Now().DifferenceFrom(expected), "")
            << "seed " << seed << ", step " << step << ": " << what;
    }

    /// An open selection is no step of its own until something follows it.
    template <class Change>
    void Note(Change change) {
        const Replay::BaseAction* select = History().OpenTop<Replay::SelectAction>();
        const std::size_t count = Count();
        const SceneState before = SceneState::Now();
        change();
        notes.scenes.resize(std::max(notes.scenes.size(), Count() + 1));
        if (select != nullptr && Count() > count) notes.scenes[count + 1] = before;
        if (History().OpenTop<Replay::SelectAction>() != nullptr) return;
        if (Count() < count) Expect(notes.scenes[Count()], "an edit that took back the one before");
        notes.scenes[Count()] = SceneState::Now();
    }

    void Edit() {
        Note([&] {
            game.RunFrames(2);
            Log::Info("step {}: {}", step, editor.Edit());
        });
    }

    void UndoAndRedo(int steps) {
        for (int i = 0; i < steps && !History().undo.empty(); ++i) {
            History().Undo();
            Expect(notes.scenes[Count()], fmt::format("undo to action {}", Count()));
        }
        if (editor.OneIn(3)) return;
        while (!History().redo.empty() && (steps == kSteps || !editor.OneIn(5))) {
            History().Redo();
            Expect(notes.scenes[Count()], fmt::format("redo of action {}", Count()));
        }
    }

    void Save() {
        Note([] { History().Flush(); });
        const int slot = 1 + editor.Below(kSlots);
        if (editor.OneIn(5)) {
            const FullDisk disk(100);
            EXPECT_FALSE(BuildScene::Save(slot));
            return;
        }
        const std::size_t count = Count();
        EXPECT_TRUE(BuildScene::Save(slot));
        notes.saved = count;
        notes.scenes.resize(count + 1);
        slots[slot] = notes;
    }

    void Load() {
        const auto& [slot, saved] = *std::next(slots.begin(), editor.Below(static_cast<int>(slots.size())));
        if (editor.OneIn(2)) game.Restart();
        ASSERT_TRUE(game.Load(slot));
        notes = saved;
        Expect(notes.scenes.back(), "load");
    }

    /// To the end and back again.
    void Watch(int slot, const Notes& saved) {
        if (testing::Test::HasFailure() || saved.saved == 0) return;
        const LogCapture log;
        ASSERT_TRUE(game.OpenReplay(slot));
        ASSERT_EQ(History().redo.size(), saved.saved) << "seed " << seed;
        while (!History().redo.empty()) {
            const Replay::ActionEnum code = History().redo.back()->Enum();
            replayed.insert(code);
            game.RunFrames(2);
            History().Redo();
            Expect(saved.scenes[History().undo.size()],
                   fmt::format("replay of action {}, code {}", History().undo.size(), static_cast<int>(code)));
        }
        while (!History().undo.empty()) History().Undo();
        Expect(saved.scenes.front(), "rewind");
        EXPECT_FALSE(log.Contains("Skipped")) << "seed " << seed;
    }

    std::uint64_t seed;
    int step = 0;
    BuildScene game;
    RandomEditor editor;
    Notes notes;
    std::map<int, Notes> slots;
};

// KORVALIN_SEEDS=500 makes a longer hunt of it.
TEST(Promises, UndoSavesAndReplaysGiveTheSameScenesThroughRandomEdits) {
    const char* wanted = std::getenv("KORVALIN_SEEDS");
    const int seeds = wanted != nullptr ? std::atoi(wanted) : 8;
    std::set<Replay::ActionEnum> replayed;
    for (int seed = 1; seed <= seeds && !HasFailure(); ++seed) {
        RandomRun run(seed);
        run.Play();
        replayed.merge(run.replayed);
    }
    EXPECT_EQ(replayed.size(), 18U) << "the runs no longer reach every kind of action";
}

}  // namespace
}  // namespace kv
