/*
 * Covers rectangular areas with bricks, course by course, and builds fills, walls and roofs from
 * such courses. Stack and Roof work out the strips and the order in which they are laid; Lay then
 * scans the cells of one strip and puts the largest brick that fits on each open one. What has
 * been laid so far is fed back into the next course, both to keep cells from being filled twice
 * and to stagger the joints. The order of the Lay calls therefore decides which strip owns a
 * shared corner.
 */
#include "bake/models/Bricklayer.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "bake/bricks/BrickUnits.h"
#include "platform/storage/DataNode.h"
#include "world/TMap.h"

namespace kv::bake {
namespace {

constexpr float kBrickHeight = kPlatesPerBrick * kPlateHeight;
// Each row of a roof steps inwards by one stud, so a slope this deep rests with half its depth on
// the row below.
constexpr int kSlopeDepth = 2;

// Measured after the turn, with y standing for depth along z: a 2 by 4 brick under a quarter yaw
// counts as 4 by 2.
iVector2 SizeOf(const PlacedBrick& brick) {
    const Vec3 size = brick.Block().Size();
    return {RoundToInt(size.x), RoundToInt(size.z)};
}

/// The cells of one course: which still want a brick, and what lies under them.
class CourseCells {
public:
    CourseCells(Area area, float height) : area(area), height(height), cells(area.width * area.depth) {}

    /// Takes note of something that is in the way, or underneath.
    void Add(const Bounds& block) {
        // Blocks shrink by this on every side, so that those which merely touch a cell do not take
        // it. A block from x 2 to 4 becomes 2.05 to 3.95 and covers cells 2 and 3 only.
        constexpr float kTouch = 0.05f;
        const Vec3 min = block.Min() - area.corner + kTouch;
        const Vec3 max = block.Max() - area.corner - kTouch;
        // A block whose top is level with the course's foot now has max.y at -0.05 and is kept as
        // lying underneath. Lower ones, and ones that begin at the course's top, are ignored.
        if (max.y < -2 * kTouch || min.y > height) return;
        ++blockCount;
        for (int z = std::max(0, static_cast<int>(min.z)); z < area.depth && z < max.z; ++z) {
            for (int x = std::max(0, static_cast<int>(min.x)); x < area.width && x < max.x; ++x) {
                Cell& cell = cells[z * area.width + x];
                if (max.y > 0) cell.open = false;
                if (max.y <= 0) cell.under = blockCount;
            }
        }
    }

    // Cells outside the area count as taken. The checks on fit and bond rely on this, and it must
    // be settled before At, which has no check on range.
    [[nodiscard]] bool IsOpen(iVector2 cell) const {
        return cell.x >= 0 && cell.y >= 0 && cell.x < area.width && cell.y < area.depth && At(cell).open;
    }

    [[nodiscard]] bool AllOpen(iVector2 low, iVector2 size) const {
        bool all = true;
        ForEachCell(low, size, [&](iVector2 cell) { all = all && IsOpen(cell); });
        return all;
    }

    /// A brick there would end right over a joint of the course below, or leave a sliver that can bond with nothing.
    [[nodiscard]] bool BondsBadly(iVector2 low, iVector2 size) const {
        // Each call passes the row of cells just inside one side of the brick and the direction
        // that leads out of it.
        const iVector2 high{low.x + size.x - 1, low.y + size.y - 1};
        return IsBadEnd(low, {1, size.y}, {-1, 0}) || IsBadEnd({high.x, low.y}, {1, size.y}, {1, 0}) ||
               IsBadEnd(low, {size.x, 1}, {0, -1}) || IsBadEnd({low.x, high.y}, {size.x, 1}, {0, 1});
    }

private:
    struct Cell {
        bool open = true;
        int under = 0;  ///< Tells the blocks apart; 0 for none.
    };

    [[nodiscard]] const Cell& At(iVector2 cell) const { return cells[cell.y * area.width + cell.x]; }

    // Differing numbers mean that the two cells rest on separate blocks; a cell with nothing
    // underneath makes no joint.
    static bool LieOverJoint(Cell a, Cell b) { return a.under != 0 && b.under != 0 && a.under != b.under; }

    [[nodiscard]] bool IsBadEnd(iVector2 edge, iVector2 size, iVector2 outward) const {
        // An end is bad only if every cell along it is. In a strip 5 wide, a 4-long brick at 0
        // leaves cell 4 open with cell 5 outside, which is a sliver. If the next cell is taken,
        // the brick ends against something and the end is fine.
        bool all = true;
        ForEachCell(edge, size, [&](iVector2 cell) {
            const iVector2 next{cell.x + outward.x, cell.y + outward.y};
            const bool sliver = !IsOpen({next.x + outward.x, next.y + outward.y});
            all = all && IsOpen(next) && (sliver || LieOverJoint(At(cell), At(next)));
        });
        return all;
    }

    Area area;
    float height;
    std::vector<Cell> cells;
    int blockCount = 0;
};

}  // namespace

std::vector<PlacedBrick> Bricklayer::Choices(std::string_view kind, std::initializer_list<int> yaws) const {
    std::vector<PlacedBrick> choices;
    // The yaws form the outer loop and the sort below is stable, so among equal sizes the first
    // yaw is tried first.
    for (const int yaw : yaws) {
        for (const BrickType& type : BrickIndex::Get().types) {
            // A digit must follow the kind; a key that goes on with a letter belongs to another
            // kind.
            if (!type.key.starts_with(kind) || std::isdigit(type.key[kind.size()]) == 0) continue;
            PlacedBrick& choice = choices.emplace_back(sample);
            choice.type = &type;
            choice.turn = YawTurn(yaw);
        }
    }
    if (choices.empty()) throw DataError(fmt::format("{}: no kind of brick is called \"{}\"", sample.place, kind));
    std::ranges::stable_sort(choices, std::greater(), [](const PlacedBrick& b) { return SizeOf(b).x * SizeOf(b).y; });
    return choices;
}

void Bricklayer::Lay(const Course& course) {
    const Area& area = course.area;
    // The first choice sets the height of the course, so the list must not be empty and its types
    // should be equally tall.
    const float height = course.choices.front().Block().Size().y;
    CourseCells cells(area, height);
    for (const PlacedBrick& brick : standing) cells.Add(brick.Block());
    for (const PlacedBrick& brick : laid) cells.Add(brick.Block());
    if (course.rimOnly) {
        // A made-up block closes the inside: in an area of 4 by 3 it takes the two middle cells
        // and leaves a rim one cell wide. An area 2 wide has no inside, and nothing is closed.
        cells.Add(Bounds::FromMinMax(area.corner + Vec3(1, 0, 1),
                                     area.corner + Vec3(area.width - 1, height, area.depth - 1)));
    }

    const int count = area.width * area.depth;
    for (int i = 0; i < count; ++i) {
        const int number = course.backwards ? count - 1 - i : i;
        const iVector2 cell{number % area.width, number / area.width};
        if (!cells.IsOpen(cell)) continue;
        const auto low = [&](const PlacedBrick& brick) {
            // When going backwards, the cell is the brick's far corner: cell (5, 3) and a size of
            // 4 by 2 give the low corner (2, 2).
            return course.backwards ? iVector2{cell.x + 1 - SizeOf(brick).x, cell.y + 1 - SizeOf(brick).y} : cell;
        };
        const auto fits = [&](const PlacedBrick& brick) { return cells.AllOpen(low(brick), SizeOf(brick)); };
        // Fit is tested first because the bond test reads the brick's own cells, which must lie
        // within the area.
        auto choice = std::ranges::find_if(course.choices, [&](const PlacedBrick& brick) {
            return fits(brick) && !cells.BondsBadly(low(brick), SizeOf(brick));
        });
        // Where every fitting brick bonds badly, the largest that fits is taken after all, as a
        // gap would be worse than a poor joint.
        if (choice == course.choices.end()) choice = std::ranges::find_if(course.choices, fits);
        if (choice == course.choices.end()) {
            throw DataError(fmt::format("{}: nothing of that kind fits the gap at {} {}", sample.place,
                                        area.corner.x + cell.x, area.corner.z + cell.y));
        }
        PlacedBrick& brick = laid.emplace_back(*choice);
        brick.PutCornerAt(area.corner + Vec3(low(brick).x, 0, low(brick).y));
        // Closes the cells for the rest of the scan.
        cells.Add(brick.Block());
    }
}

void Bricklayer::Stack(std::string_view kind, Area area, int layers, bool rimOnly) {
    // The two lists differ in which yaw wins a tie, so equal bricks run across those of the course
    // below.
    const std::vector<PlacedBrick> choices[] = {Choices(kind, {0, 90}), Choices(kind, {90, 0})};
    const float height = choices[0].front().Block().Size().y;
    for (int layer = 0; layer < layers; ++layer, area.corner.y += height) {
        // By height, so that courses from separate lines bond too.
        const int odd = RoundToInt(std::floor(area.corner.y / height + kSameLength)) & 1;
        // Corners interlock: in odd courses the two sides are laid first and run through the
        // corners, in even ones the front and back rows do. The far row has to go in before the
        // full pass, or the side bricks would reach that corner first.
        if (rimOnly && odd == 1) {
            Lay({choices[odd], {area.corner, 1, area.depth}, false, true});
            Lay({choices[odd], {area.corner + Vec3(area.width - 1, 0, 0), 1, area.depth}, false, true});
        } else if (rimOnly) {
            Lay({choices[odd], {area.corner + Vec3(0, 0, area.depth - 1), area.width, 1}});
        }
        Lay({choices[odd], area, rimOnly, odd == 1});
    }
}

void Bricklayer::Fill(std::string_view kind, Area area, int layers) {
    Stack(kind, area, layers, false);
}

void Bricklayer::Walls(std::string_view kind, Area area, int layers) {
    Stack(kind, area, layers, true);
}

void Bricklayer::Roof(Area walls, bool ridgeAlongZ, int gableColor) {
    const int length = ridgeAlongZ ? walls.depth : walls.width;
    const int span = ridgeAlongZ ? walls.width : walls.depth;
    if (span % 2 != 0) throw DataError(sample.place + ": a roof must span an even number of studs");
    // Maps distances along and across the ridge to x and z, so the rest of the roof is worked out
    // just once for both directions.
    const auto strip = [&](int along, int count, int row, int across, int breadth) {
        const Vec3 corner =
            walls.corner + Vec3(ridgeAlongZ ? across : along, row * kBrickHeight, ridgeAlongZ ? along : across);
        return ridgeAlongZ ? Area{corner, breadth, count} : Area{corner, count, breadth};
    };
    const int front = ridgeAlongZ ? 90 : 0;
    const auto slopes = [&](int yaw) {
        std::vector<PlacedBrick> choices = Choices("slope", {yaw});
        std::erase_if(choices, [](const PlacedBrick& b) { return RoundToInt(b.type->block.Size().z) != kSlopeDepth; });
        return choices;
    };

    // For a span of 6 there are 3 rows. Row 0 covers studs -1 to 0 and 5 to 6, overhanging the
    // walls by one; row 1 covers 0 to 1 and 4 to 5; row 2 covers 1 to 2 and 3 to 4. The ridge then
    // closes studs 2 to 3 on top.
    const int rows = span / 2;
    for (int row = 0; row < rows; ++row) {
        Lay({slopes(front + 180), strip(-1, length + 2, row, row - 1, kSlopeDepth), false, row % 2 == 1});
        Lay({slopes(front), strip(-1, length + 2, row, span - row - 1, kSlopeDepth), false, row % 2 == 1});
    }
    Lay({Choices("ridge", {front}), strip(-1, length + 2, rows, rows - 1, kSlopeDepth), false, rows % 2 == 1});

    // Must come after the slopes and ridge, which copy the sample's colour. It stays changed for
    // whatever this layer lays next.
    sample.color = gableColor;
    for (int row = 0; row + 1 < rows; ++row) {
        // Fills what the slopes leave open at each end: with a span of 6, studs 1 to 4 in row 0
        // and 2 to 3 in row 1. The last row leaves nothing, so the loop stops before it.
        for (const int end : {0, length - 1}) Fill("brick", strip(end, 1, row, row + 1, span - 2 * row - 2), 1);
    }
}

}  // namespace kv::bake
