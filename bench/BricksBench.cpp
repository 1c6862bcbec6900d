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

/// A block of `bricks` bricks standing on the ground of the build scene, with a brick to join to its top.
class Block {
public:
    Block(int bricks, float corner) {
        const bake::BakedModel baked = bake::BakedModel::FromText(BlockText(bricks));
        PieceNetwork record = baked.Whole("the block");
        bake::MoveRecords(record, kNoRotation, {corner, BuildScene::kStudTips - baked.bottom, corner});
        model = ResourcesManager::SpawnNetwork(record);
        KV_ASSERT(model != nullptr && std::ssize(model->pieceList()) == bricks);
        size = model->pieceList().size();
        const PieceObject& top =
            *std::ranges::max(model->pieceList(), {}, [](const PieceObject* brick) { return brick->position().y; });
        const Vec3 onTop = top.position() + top.rotation() * kLeft + kUp * (kBrickHeight + kStudHeight);
        brick = ResourcesManager::SpawnPiece(BuildScene::Record("Bricks/Brick 2x1.45x2", onTop, top.rotation()));
        waist = Waist();
    }

    /// Found by the search and joined, then cut off again.
    void JoinAndCut() {
        connects.push_back(Milliseconds([&] {
            std::optional<ConnectionPieceDefine> studs = brick->FindConnectMaybe().studs;
            KV_ASSERT(studs);
            studs->Excute();
        }));
        KV_ASSERT(brick->parent() == model);
        disconnects.push_back(Milliseconds([&] {
            std::optional<ConnectionPieceDefine> cut = brick->GetDisconect();
            KV_ASSERT(cut);
            cut->Excute();
        }));
        KV_ASSERT(brick->parent() == nullptr);
    }

    /// Cut in half at the waist, re-split, and joined again.
    void Split() {
        PieceNetworkObject& whole = *Lower();
        for (const NodePair& pair : waist) PieceObject::Cut(pair);
        splits.push_back(Milliseconds([&] { whole.RebuildPieceList(); }));
        PieceNetworkObject& lower = *Lower();
        PieceNetworkObject& upper = *waist.front().nodeB->face().pieceObject().parent();
        KV_ASSERT(&lower != &upper && lower.pieceList().size() + upper.pieceList().size() == size);
        lower.ThonPhe(upper);
        for (const NodePair& pair : waist) PieceObject::Join(pair, NodeType::Plus_Minus);
    }

    std::vector<double> connects;
    std::vector<double> disconnects;
    std::vector<double> splits;

private:
    /// The pairs of studs that hold the upper half of the block on the lower.
    [[nodiscard]] std::vector<NodePair> Waist() const {
        const float bottom = model->worldBounds().Min().y;
        const auto lowerCourses = std::ssize(model->pieceList()) / kCourse / 2;
        const float middle = bottom + static_cast<float>(lowerCourses) * kBrickHeight;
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

    [[nodiscard]] PieceNetworkObject* Lower() const { return waist.front().nodeA->face().pieceObject().parent(); }

    PieceNetworkObject* model = nullptr;
    std::size_t size = 0;
    PieceObject* brick = nullptr;
    std::vector<NodePair> waist;
};

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// The two blocks stand side by side and take turns, so that both meet the same load of the machine.
void MeasureEdits() {
    constexpr int kRuns = 400;
    BuildScene scene;
    BinaryLocalScene level = BuildScene::SmallLevel(kGroundSide);
    level.scenename = "bench";
    BuildScene::PutLevel(level);
    KV_ASSERT(scene.Open(level.scenename));
    Block few(200, 4);
    Block many(2000, 36);
    for (int run = 0; run < kRuns; ++run) {
        few.JoinAndCut();
        many.JoinAndCut();
    }
    for (int run = 0; run < kRuns; ++run) {
        few.Split();
        many.Split();
    }
    const auto report = [](std::string_view what, const std::vector<double>& fewTimes,
                           const std::vector<double>& manyTimes) {
        ReportAtMost(what, Median(manyTimes), "ms", kFrameBudget);
        ReportAtMost("the same against 200 bricks", Median(manyTimes) / Median(fewTimes), "times", kMostGrowth);
    };
    report("connect a brick to a 2,000-brick model", few.connects, many.connects);
    report("disconnect a brick from a 2,000-brick model", few.disconnects, many.disconnects);
    report("re-split a 2,000-brick model in two", few.splits, many.splits);
}

const Measurement edits("bricks", MeasureEdits);

}  // namespace
}  // namespace kv::bench
