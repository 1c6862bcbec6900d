/*
 * Builds towns of 1,000 and 10,000 bricks, saves each to slot 1, and times loading them and then
 * saving the larger one to slot 2. The steps depend on each other: both towns use the same slot,
 * so the small one is loaded and timed before the large one replaces it, and the save comes last
 * because it writes the scene that the final load left standing.
 */
#include <algorithm>

#include "Bench.h"
#include "history/GallerySaver.h"
#include "history/SaveLoadGame.h"
#include "model/PieceNetworkObject.h"
#include "model/UniqueIds.h"
#include "platform/core/Assert.h"
#include "support/BuildScene.h"

namespace kv::bench {
namespace {

constexpr int kGround = 128;  ///< Cells.
constexpr int kTowerHeight = 20;
constexpr int kTowersInARow = 25;
constexpr int kRuns = 5;

/// Slot 1 becomes a town of towers: nine in ten are models, the others stacks of loose bricks.
void BuildTown(BuildScene& game, int bricks) {
    const auto restingOn = [](const PieceObject& below) { return below.position() + kUp * 1.45f; };
    // One tower is joined brick by brick in the running game, and its record is then copied, so
    // the copies carry genuine connections without the cost of joining thousands of bricks.
    PieceObject* top = &BuildScene::Spawn({2, 5, 2});
    for (int i = 1; i < kTowerHeight; ++i) {
        top = &BuildScene::Spawn(restingOn(*top));
        KV_ASSERT(BuildScene::Connect(*top));
    }
    const PieceNetwork tower = top->parent()->Clone();

    BinaryLocalScene town = BuildScene::SmallLevel(kGround);
    town.scenename = "town";
    for (int i = 0; i < bricks / kTowerHeight; ++i) {
        PieceNetwork copy = tower;
        for (Piece& piece : copy.pieces) {
            // 10,000 bricks make 500 towers in 20 rows of 25. The last offsets are 120 along x and
            // 76 along z, which still fit on the ground of 128 cells.
            piece.pos += Vec3(5 * (i % kTowersInARow), 0, 4 * (i / kTowersInARow));
            piece.cid = i % 11;
        }
        if (i % 10 != 0) {
            town.networkList.push_back(copy);
            continue;
        }
        // Every tenth tower is loose. Its pieces drop their connections, as they no longer belong
        // to a model that holds them together.
        for (Piece& piece : copy.pieces) town.pieceList.emplace_back(piece).cnn.clear();
    }
    BuildScene::PutLevel(town);
    KV_ASSERT(game.Open("town") && BuildScene::Save(1));
}

/// From the first frame of the new scene to the one in which it stands, without the fades.
double LoadMilliseconds(BuildScene& game) {
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        KV_ASSERT(game.Open());
        // Taken before the load starts, as this handle tells when the old scene has gone.
        const Handle<ActionManager> old = ActionManager::Instance();
        SaveLoadGame::LoadGame(1);
        double total = 0;
        while (old || !BuildScene::Actions().IsLoaded()) {
            const double frame = Milliseconds([&] { game.RunFrames(1); });
            // The handle is tested after the frame, so the frame in which the old scene disappears
            // is counted too, and those before it are not.
            if (!old) total += frame;
        }
        times.push_back(total);
        game.RunFor(2);
    }
    std::ranges::sort(times);
    return times[kRuns / 2];
}

double SaveMilliseconds() {
    // The picture is timed separately and its median taken off below, so that the result is the
    // cost of saving the bricks.
    const double thumbnail =
        MedianMilliseconds(kRuns, [] { KV_ASSERT(!GallerySaver::TakePhoto(360, 240, 4).empty()); });
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        times.push_back(Milliseconds([] { SaveLoadGame::SaveLocalScene(2); }));
        // The queued write ends outside the timing, so the figure covers the calling thread's
        // share alone and no write runs on into the next save.
        WriteQueue::Finish();
    }
    std::ranges::sort(times);
    return times[kRuns / 2] - thumbnail;
}

void MeasureFiles() {
    BuildScene game;
    BuildTown(game, 1'000);
    const double small = LoadMilliseconds(game);
    KV_ASSERT(game.Open());
    BuildTown(game, 10'000);
    const double large = LoadMilliseconds(game);
    // Confirms that the load just timed brought in the whole town.
    KV_ASSERT(UniqueIds::All().size() == 10'000);

    ReportAtMost("load 10,000 bricks", large, "ms", 1000);
    ReportAtMost("load 10,000 bricks over 1,000", large / small, "x", 12);
    ReportAtMost("save 10,000 bricks, main thread", SaveMilliseconds(), "ms", 50);
}

const Measurement files("files", MeasureFiles);

}  // namespace
}  // namespace kv::bench
