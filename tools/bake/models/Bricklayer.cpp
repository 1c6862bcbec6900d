#include "bake/models/Bricklayer.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "bake/bricks/BrickUnits.h"
#include "platform/storage/DataNode.h"

namespace kv::bake {
namespace {

constexpr float kBrickHeight = kPlatesPerBrick * kPlateHeight;
constexpr int kSlopeDepth = 2;

int WidthOf(const PlacedBrick& brick) {
    return RoundToInt(brick.Block().Size().x);
}

int DepthOf(const PlacedBrick& brick) {
    return RoundToInt(brick.Block().Size().z);
}

/// Which cells of one course still want a brick.
class OpenCells {
public:
    OpenCells(Area area, float height) : area(area), height(height), open(area.width * area.depth, true) {}

    [[nodiscard]] bool AllOpen(int x, int z, int width, int depth) const {
        if (x < 0 || z < 0 || x + width > area.width || z + depth > area.depth) return false;
        for (int i = 0; i < width * depth; ++i) {
            if (!open[(z + i / width) * area.width + x + i % width]) return false;
        }
        return true;
    }

    void Close(const Bounds& block) {
        constexpr float kTouch = 0.05f;
        const Vec3 min = block.Min() - area.corner + kTouch;
        const Vec3 max = block.Max() - area.corner - kTouch;
        if (max.y < 0 || min.y > height) return;
        for (int z = std::max(0, static_cast<int>(min.z)); z < area.depth && z < max.z; ++z) {
            for (int x = std::max(0, static_cast<int>(min.x)); x < area.width && x < max.x; ++x) {
                open[z * area.width + x] = false;
            }
        }
    }

private:
    Area area;
    float height;
    std::vector<bool> open;
};

}  // namespace

std::vector<PlacedBrick> Bricklayer::Choices(std::string_view kind, std::initializer_list<int> yaws) const {
    std::vector<PlacedBrick> choices;
    for (const int yaw : yaws) {
        for (const BrickType& type : BrickIndex::Get().types) {
            if (!type.key.starts_with(kind) || std::isdigit(type.key[kind.size()]) == 0) continue;
            PlacedBrick& choice = choices.emplace_back(sample);
            choice.type = &type;
            choice.turn = YawTurn(yaw);
        }
    }
    if (choices.empty()) throw DataError(fmt::format("{}: no kind of brick is called \"{}\"", sample.place, kind));
    std::ranges::stable_sort(choices, std::greater(), [](const PlacedBrick& b) { return WidthOf(b) * DepthOf(b); });
    return choices;
}

void Bricklayer::Lay(const Course& course) {
    const Area& area = course.area;
    const float height = course.choices.front().Block().Size().y;
    OpenCells cells(area, height);
    for (const PlacedBrick& brick : standing) cells.Close(brick.Block());
    for (const PlacedBrick& brick : laid) cells.Close(brick.Block());
    if (course.rimOnly) {
        cells.Close(Bounds::FromMinMax(area.corner + Vec3(1, 0, 1),
                                       area.corner + Vec3(area.width - 1, height, area.depth - 1)));
    }

    const int count = area.width * area.depth;
    for (int i = 0; i < count; ++i) {
        const int cell = course.backwards ? count - 1 - i : i;
        const int x = cell % area.width;
        const int z = cell / area.width;
        if (!cells.AllOpen(x, z, 1, 1)) continue;
        const auto lowX = [&](const PlacedBrick& brick) { return course.backwards ? x + 1 - WidthOf(brick) : x; };
        const auto lowZ = [&](const PlacedBrick& brick) { return course.backwards ? z + 1 - DepthOf(brick) : z; };
        const auto fitting = std::ranges::find_if(course.choices, [&](const PlacedBrick& brick) {
            return cells.AllOpen(lowX(brick), lowZ(brick), WidthOf(brick), DepthOf(brick));
        });
        if (fitting == course.choices.end()) {
            throw DataError(fmt::format("{}: nothing of that kind fits the gap at {} {}", sample.place,
                                        area.corner.x + x, area.corner.z + z));
        }
        PlacedBrick& brick = laid.emplace_back(*fitting);
        brick.PutCornerAt(area.corner + Vec3(lowX(brick), 0, lowZ(brick)));
        cells.Close(brick.Block());
    }
}

void Bricklayer::Stack(std::string_view kind, Area area, int layers, bool rimOnly) {
    const std::vector<PlacedBrick> choices[] = {Choices(kind, {0, 90}), Choices(kind, {90, 0})};
    const float height = choices[0].front().Block().Size().y;
    for (int layer = 0; layer < layers; ++layer, area.corner.y += height) {
        // By height, so that courses from separate lines bond too.
        const int odd = RoundToInt(std::floor(area.corner.y / height + kSameLength)) & 1;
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

    const int rows = span / 2;
    for (int row = 0; row < rows; ++row) {
        Lay({slopes(front + 180), strip(-1, length + 2, row, row - 1, kSlopeDepth), false, row % 2 == 1});
        Lay({slopes(front), strip(-1, length + 2, row, span - row - 1, kSlopeDepth), false, row % 2 == 1});
    }
    Lay({Choices("ridge", {front}), strip(-1, length + 2, rows, rows - 1, kSlopeDepth), false, rows % 2 == 1});

    sample.color = gableColor;
    for (int row = 0; row + 1 < rows; ++row) {
        for (const int end : {0, length - 1}) Fill("brick", strip(end, 1, row, row + 1, span - 2 * row - 2), 1);
    }
}

}  // namespace kv::bake
