/*
 * Stands copies of models on the ground and collects their bricks for the scene. Stand finds the
 * pose, FindStruck compares its solids with those of the copies kept so far, and Keep moves,
 * numbers and recolours the bricks. Place throws on a misfit, TryPlace returns false, and Lay
 * skips the tests. Poses are measured against the ground as it is at that moment, and WriteTo
 * reads its tiles at the end.
 */
#include "bake/models/Scenery.h"

#include <fmt/core.h>

#include <algorithm>

#include "bake/bricks/BrickUnits.h"
#include "bake/terrain/Ground.h"
#include "history/BinaryLocalScene.h"
#include "platform/storage/DataNode.h"

namespace kv::bake {
namespace {

constexpr float kTouch = 0.02f;  ///< So much may two things cut into each other.

// Cells are centred on whole numbers. Shrinking the box first keeps out neighbours that it merely
// touches: 8.5 to 12.5 becomes 8.52 to 12.48 and covers cells 9 to 12.
std::vector<iVector2> CellsUnder(const Bounds& box) {
    const Vec3 min = box.Min() + kTouch;
    const Vec3 max = box.Max() - kTouch;
    const iVector2 first{RoundToInt(min.x), RoundToInt(min.z)};
    std::vector<iVector2> cells;
    ForEachCell(first, {RoundToInt(max.x) - first.x + 1, RoundToInt(max.z) - first.y + 1},
                [&](iVector2 cell) { cells.push_back(cell); });
    return cells;
}

float SurfaceOf(const TMap& cell) {
    return Terrain::TopOf(cell.height) + (Terrain::CheckPlus(cell.node) ? Terrain::kStudHeight : 0);
}

bool Overlap(const Bounds& a, const Bounds& b) {
    return glm::all(glm::lessThan(glm::abs(a.center - b.center), a.extents + b.extents - kTouch));
}

}  // namespace

// Needs a model with at least one solid, and is called once per copy because it appends.
void Scenery::Copy::Measure(const BakedModel& model) {
    const Mat4 pose = PoseMatrix(offset, turn);
    for (const Bounds& solid : model.solids) solids.push_back(solid.Transformed(pose));
    bounds = solids.front();
    for (const Bounds& solid : solids) bounds.Encapsulate(solid);
}

std::optional<Scenery::Copy> Scenery::Stand(const BakedModel& model, const Spot& spot) const {
    Copy copy{.turn = Euler(0, spot.yaw, 0), .label = spot.label};
    // Finds the middle of the model's cell under its centre. A side of 4 has its centre at 2,
    // which gives 1.5; on cell 10 the offset is 8.5 and the model covers 9 to 12. Centres lie on
    // wholes or halves, so the 0.25 keeps float error from tipping the floor.
    const Vec3 middleCell = glm::floor(copy.turn * model.footprint.center - 0.25f) + 0.5f;
    copy.offset = Vec3(spot.cell.x - middleCell.x, 0, spot.cell.y - middleCell.z);

    const Mat4 overGround = PoseMatrix(copy.offset, copy.turn);
    float surface = 0;
    for (const Bounds& solid : model.solids) {
        // Higher bricks are skipped, so a roof may reach out past the edge of the ground.
        if (solid.Min().y > model.bottom + kTouch) continue;
        for (const iVector2 cell : CellsUnder(solid.Transformed(overGround))) {
            if (!ground.Contains(cell)) return std::nullopt;
            surface = std::max(surface, SurfaceOf(ground[cell]));
        }
    }
    copy.offset.y = surface + spot.lift - model.bottom;
    copy.Measure(model);
    return copy;
}

// Looks at the whole rectangle under the copy, gaps and overhangs included, which is stricter than
// Stand. The first cell is checked to be on the ground before its height is read for the others.
bool Scenery::IsOverLevelGround(const Copy& copy, std::optional<int> color) const {
    const std::vector<iVector2> cells = CellsUnder(copy.bounds);
    return std::ranges::all_of(cells, [&](iVector2 cell) {
        return ground.Contains(cell) && !isReserved(cell) && ground[cell].height == ground[cells.front()].height &&
               ground[cell].color == color.value_or(ground[cell].color);
    });
}

const Scenery::Copy* Scenery::FindStruck(const Copy& copy) const {
    for (const Copy& other : copies) {
        // The outer boxes rule out distant copies cheaply. The solids decide, so a lamp may stand
        // under an overhanging roof.
        if (!Overlap(copy.bounds, other.bounds)) continue;
        for (const Bounds& solid : copy.solids) {
            if (std::ranges::any_of(other.solids, [&](const Bounds& its) { return Overlap(solid, its); }))
                return &other;
        }
    }
    return nullptr;
}

void Scenery::Keep(const BakedModel& model, Copy copy, const Recoloring& recoloring) {
    for (PieceNetwork part : model.parts) {
        MoveRecords(part, copy.turn, copy.offset);
        for (Piece& piece : part.pieces) {
            // Ids run on from 1 across all models, so no two bricks share one.
            piece.id = ++brickCount;
            piece.cid = recoloring(piece.cid);
        }
        parts.push_back(std::move(part));
    }
    copies.push_back(std::move(copy));
}

void Scenery::Place(const BakedModel& model, const Spot& spot) {
    std::optional<Copy> copy = Stand(model, spot);
    if (!copy) throw DataError(spot.label + " does not stand on the ground");
    if (const Copy* struck = FindStruck(*copy)) {
        throw DataError(fmt::format("{} collides with {}", spot.label, struck->label));
    }
    Keep(model, std::move(*copy), spot.recoloring);
}

bool Scenery::TryPlace(const BakedModel& model, const Spot& spot, std::optional<int> on) {
    std::optional<Copy> copy = Stand(model, spot);
    if (!copy || !IsOverLevelGround(*copy, on) || FindStruck(*copy) != nullptr) return false;
    Keep(model, std::move(*copy), spot.recoloring);
    return true;
}

// Solves the pose backwards from the foot, so there is no cell or surface to look up. The copy is
// still kept, and later models can collide with it.
void Scenery::Lay(const BakedModel& model, Vec3 foot, float yaw, const Recoloring& recoloring) {
    Copy copy{.turn = Euler(0, yaw, 0)};
    copy.offset = foot - copy.turn * Vec3(model.footprint.center.x, model.bottom, model.footprint.center.z);
    copy.Measure(model);
    Keep(model, std::move(copy), recoloring);
}

void Scenery::WriteTo(BinaryLocalScene& scene) const {
    scene.grid = ground.Tiles();
    // Ids run from 1 to brickCount, so this is the first free one.
    scene.total = brickCount + 1;
    for (const PieceNetwork& part : parts) {
        if (part.pieces.size() == 1) {
            scene.pieceList.push_back(part.pieces.front());
        } else {
            scene.networkList.push_back(part);
        }
    }
}

}  // namespace kv::bake
