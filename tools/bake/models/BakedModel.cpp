/*
 * Turns a plan of bricks into joined records and the measurements that go with them. Text and
 * resources are parsed into a ModelPlan and end up in Connect, which measures the colliders, has
 * an Assembly join the bricks, and checks that each part stands before it takes over that part's
 * record. MoveRecords shifts a finished record afterwards.
 */
#include "bake/models/BakedModel.h"

#include <fmt/core.h>

#include <algorithm>

#include "bake/Steps.h"
#include "bake/bricks/BrickUnits.h"
#include "bake/models/Assembly.h"
#include "platform/storage/DataNode.h"

namespace kv::bake {
namespace {

// A type's solids are given from the type's own origin, but brick.center is the middle of its
// block, so the block's centre is taken off before the turn. The absolute value keeps extents
// positive: (2, 1, 1) under a quarter yaw becomes (1, 1, 2).
std::vector<Bounds> SolidsOf(const PlacedBrick& brick) {
    std::vector<Bounds> solids;
    for (const Bounds& solid : brick.type->solids) {
        solids.push_back({brick.center + brick.turn * (solid.center - brick.type->block.center),
                          glm::abs(brick.turn * solid.extents)});
    }
    return solids;
}

// The list must not be empty, since the smallest of nothing is undefined.
float BottomOf(const std::vector<Bounds>& solids) {
    return std::ranges::min(solids, {}, [](const Bounds& solid) { return solid.Min().y; }).Min().y;
}

// One standing brick is enough for the whole part, because the others are joined to it. `bottom`
// is that of the whole model, so a part that hovers above the lowest collider fails unless one of
// its bricks may lie loose.
void RequireFooting(const Assembly::Part& part, float bottom) {
    const auto stands = [&](const PlacedBrick* brick) {
        return brick->mayLieLoose || BottomOf(SolidsOf(*brick)) < bottom + kSameLength;
    };
    if (std::ranges::any_of(part.bricks, stands)) return;
    throw DataError(fmt::format("{} does not hold on to anything that stands", part.bricks.front()->Label()));
}

}  // namespace

BakedModel BakedModel::Connect(const ModelPlan& plan) {
    if (plan.bricks.empty()) throw DataError("a model has no bricks");
    BakedModel model{.footprint = plan.bricks.front().Block()};
    for (const PlacedBrick& brick : plan.bricks) {
        std::ranges::copy(SolidsOf(brick), std::back_inserter(model.solids));
        model.footprint.Encapsulate(brick.Block());
    }
    model.bottom = BottomOf(model.solids);

    const Assembly assembly(plan.bricks);
    for (Assembly::Part& part : assembly.Parts()) {
        RequireFooting(part, model.bottom);
        if (plan.spinning && part.hasRotor) part.record.state = PieceNetwork::kRotorsRunning;
        model.parts.push_back(std::move(part.record));
    }
    return model;
}

BakedModel BakedModel::FromText(std::string_view text) {
    return Connect(ReadModelText(TextLine::Split("text", text)));
}

const BakedModel& BakedModel::Named(std::string_view name) {
    const auto model = Resources::Load<BakedModel>(fmt::format("Models/{}", name));
    if (!model) throw DataError(fmt::format("no usable model is called \"{}\"", name));
    return *model;
}

std::shared_ptr<BakedModel> BakedModel::Decode(const Resource& resource) {
    return std::make_shared<BakedModel>(Connect(ReadModelText(TextLine::Split(resource))));
}

const PieceNetwork& BakedModel::Whole(std::string_view what) const {
    // With several parts, the smallest supplies the stray: of parts with 40 and 2 bricks, the
    // message names one of the 2.
    if (parts.size() == 1) return parts.front();
    const Piece stray =
        std::ranges::min(parts, {}, [](const PieceNetwork& part) { return part.pieces.size(); }).pieces[0];
    throw DataError(fmt::format("{} must be one piece, but a \"{}\" is not joined to the rest", what, stray.name));
}

void MoveRecords(PieceNetwork& part, Quat turn, Vec3 offset) {
    // A quarter turn is not exact as a quaternion; without this, bricks would drift off the lattice.
    constexpr float kSteps = 2000;
    for (Piece& piece : part.pieces) {
        // The sum is rounded to steps of 0.0005, so 3.0000002 becomes 3, and an offset finer than
        // that is snapped too.
        piece.pos = glm::round((turn * piece.pos + offset) * kSteps) / kSteps;
        piece.rot = Normalized(turn * piece.rot);
    }
}

void CheckModels() {
    for (const std::string& path : Resources::List("Models/")) {
        if (!path.starts_with("Models/Parts/")) static_cast<void>(Resources::Load<BakedModel>(path));
    }
}

void DropModels() {
    static_cast<void>(TakeSources("model.txt"));
}

}  // namespace kv::bake
