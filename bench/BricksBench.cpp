#include <fmt/core.h>

#include <algorithm>

#include "Bench.h"
#include "bake/models/BakedModel.h"
#include "model/PieceNetworkObject.h"
#include "model/PieceObject.h"
#include "model/ResourcesManager.h"
#include "platform/core/Assert.h"
#include "support/BuildScene.h"

// Joining bricks to a big model and cutting them off again, in the real build scene, through the game's own search.
namespace kv::bench {
namespace {

constexpr int kCourse = 50;  ///< Bricks in a course of the block.
constexpr int kGroundSide = 64;
constexpr float kBrickHeight = 1.2f;
constexpr double kFrameBudget = 16;
constexpr double kMostGrowth = 15;

/// Courses of 5 x 10 bricks of 4 x 2, every other one moved by half a brick each way, so that the whole holds together.
std::string BlockText(int bricks) {
    std::string text;
    for (int i = 0; i < bricks; ++i) {
        const int course = i / kCourse;
        const int row = i % kCourse / 5;
        text += fmt::format("brick4x2 {} {} {}\n", i % 5 * 4 + course % 2 * 2, course * 3, row * 2 + course % 2);
    }
    return text;
}

/// A block of `bricks` bricks standing on the ground of the build scene.
class Block {
public:
    explicit Block(int bricks) {
        BinaryLocalScene level = BuildScene::SmallLevel(kGroundSide);
        level.scenename = "bench";
        BuildScene::PutLevel(level);
        KV_ASSERT(scene.Open(level.scenename));
        const bake::BakedModel baked = bake::BakedModel::FromText(BlockText(bricks));
        PieceNetwork record = baked.Whole("the block");
        bake::MoveRecords(record, kNoRotation, {22, BuildScene::kStudTips - baked.bottom, 22});
        model = ResourcesManager::SpawnNetwork(record);
        KV_ASSERT(model != nullptr && std::ssize(model->pieceList()) == bricks);
    }

    /// One of the highest.
    [[nodiscard]] PieceObject& Top() const {
        return *std::ranges::max(model->pieceList(), {}, [](const PieceObject* brick) { return brick->position().y; });
    }

    /// The pairs of studs that hold the upper half of the block on the lower.
    [[nodiscard]] std::vector<NodePair> Waist() const {
        const float bottom = model->worldBounds().Min().y;
        const float middle = bottom + std::ssize(model->pieceList()) / kCourse / 2 * kBrickHeight;
        std::vector<NodePair> pairs;
        for (const PieceObject* brick : model->pieceList()) {
            for (const ConnectionFaceDefine& connection : brick->Connections()) {
                if (brick->position().y < middle && connection.neighbour->position().y > middle) {
                    pairs.insert(pairs.end(), connection.pairs.begin(), connection.pairs.end());
                }
            }
        }
        return pairs;
    }

    BuildScene scene;
    PieceNetworkObject* model = nullptr;
};

struct Times {
    double connect = 0;
    double disconnect = 0;
    double split = 0;
};

/// A brick on the top, found by the search, joined and cut off again; then the block cut in half at its waist.
Times Measure(int bricks) {
    constexpr int kRuns = 400;
    const Block block(bricks);
    const PieceObject& top = block.Top();
    PieceObject& brick = *ResourcesManager::SpawnPiece(BuildScene::Record(
        "Bricks/Brick 2x1.45x2", top.position() + top.rotation() * kLeft + kUp * (kBrickHeight + kStudHeight),
        top.rotation()));

    std::vector<double> connects;
    std::vector<double> disconnects;
    for (int run = 0; run < kRuns; ++run) {
        connects.push_back(Milliseconds([&] {
            std::optional<ConnectionPieceDefine> studs = brick.FindConnectMaybe().studs;
            KV_ASSERT(studs);
            studs->Excute();
        }));
        KV_ASSERT(brick.parent() == block.model);
        disconnects.push_back(Milliseconds([&] {
            std::optional<ConnectionPieceDefine> cut = brick.GetDisconect();
            KV_ASSERT(cut);
            cut->Excute();
        }));
        KV_ASSERT(brick.parent() == nullptr);
    }

    const std::vector<NodePair> waist = block.Waist();
    std::vector<double> splits;
    for (int run = 0; run < kRuns; ++run) {
        PieceNetworkObject& whole = *waist.front().nodeA->face().pieceObject().parent();
        for (const NodePair& pair : waist) PieceObject::Cut(pair);
        splits.push_back(Milliseconds([&] { whole.RebuildPieceList(); }));
        PieceNetworkObject& lower = *waist.front().nodeA->face().pieceObject().parent();
        PieceNetworkObject& upper = *waist.front().nodeB->face().pieceObject().parent();
        KV_ASSERT(&lower != &upper && lower.pieceList().size() + upper.pieceList().size() == std::size_t(bricks));
        lower.ThonPhe(upper);
        for (const NodePair& pair : waist) PieceObject::Join(pair, NodeType::Plus_Minus);
    }
    const auto median = [](std::vector<double>& values) {
        std::ranges::sort(values);
        return values[values.size() / 2];
    };
    return {median(connects), median(disconnects), median(splits)};
}

void MeasureEdits() {
    const Times few = Measure(200);
    const Times many = Measure(2000);
    ReportAtMost("connect a brick to a 2,000-brick model", many.connect, "ms", kFrameBudget);
    ReportAtMost("the same against 200 bricks", many.connect / few.connect, "times", kMostGrowth);
    ReportAtMost("disconnect a brick from a 2,000-brick model", many.disconnect, "ms", kFrameBudget);
    ReportAtMost("the same against 200 bricks", many.disconnect / few.disconnect, "times", kMostGrowth);
    ReportAtMost("re-split a 2,000-brick model in two", many.split, "ms", kFrameBudget);
    ReportAtMost("the same against 200 bricks", many.split / few.split, "times", kMostGrowth);
}

const Measurement edits("bricks", MeasureEdits);

}  // namespace
}  // namespace kv::bench
