/*
 * Paints a height map from lines of text. A line names a shape, then the paint: ReadShape turns
 * the first part into a function from a point and a height to an optional height, and Brush::Read
 * takes all the words that remain. Fill then asks both about every cell of the ground and writes
 * the cells that pass. Each line works on what earlier lines left, so their order matters. Tiles
 * finally covers the finished map with tiles.
 */
#include "bake/terrain/Ground.h"

#include <algorithm>

#include "bake/TextLine.h"
#include "bake/bricks/ColorNames.h"
#include "platform/math/Geometry.h"
#include "world/TileSet.h"

namespace kv::bake {
namespace {

// Heights are stored in a byte.
constexpr int kHighest = 255;

Vec2 TakePoint(TextLine& line) {
    const float x = line.TakeNumber();
    return {x, line.TakeNumber()};
}

int TakePositive(TextLine& line) {
    const int value = line.TakeInt();
    if (value < 1) line.Fail("expected a number above 0");
    return value;
}

/// With its edges on the edges of the cells.
Rect TakeRect(TextLine& line) {
    // Cells are centred on whole numbers, so "4 4 20 8" becomes 3.5 to 23.5 by 3.5 to 11.5 and
    // holds cells 4 to 23 and 4 to 11.
    const Vec2 corner = TakePoint(line) - 0.5f;
    return Rect::FromMinMax(corner, corner + TakePoint(line));
}

std::optional<std::uint8_t> AcceptFamily(TextLine& line) {
    if (line.Accept("smooth")) return Terrain::Knob0;
    if (line.Accept("studs")) return Terrain::Knob1;
    if (line.Accept("cobbles")) return Terrain::Knob2;
    if (line.Accept("glossy")) return Terrain::KnobM;
    return std::nullopt;
}

struct Oval {
    Vec2 center;
    Vec2 radii;
    bool wanders;

    static Oval Take(TextLine& line, bool wanders) {
        const Vec2 center = TakePoint(line);
        return {center, TakePoint(line), wanders};
    }

    /// 0 at the centre and 1 on the outline. The wandering follows from the place, so that no two look alike.
    [[nodiscard]] float Reach(Vec2 point) const {
        // Dividing by the radii turns the oval into a circle of radius 1.
        const Vec2 offset = (point - center) / radii;
        const float reach = Length(offset);
        // The wandering moves the outline to 1.17 at the furthest, so a point beyond 1.5 is
        // outside in any case and the trigonometry can be skipped.
        if (!wanders || reach > 1.5f) return reach;
        const float angle = std::atan2(offset.y, offset.x);
        return reach / (1 + 0.1f * std::sin(3 * angle + center.x) + 0.07f * std::sin(5 * angle + center.y));
    }
};

float DistanceToPath(const std::vector<Vec2>& corners, Vec2 point) {
    // There must be at least one corner. With a single one the loop is skipped and the path is a
    // disc.
    float nearest = Distance(point, corners.front());
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const Vec2 leg = corners[i] - corners[i - 1];
        // How far along the leg the point lies, as a share of the leg. The lower limit guards
        // against two equal corners: the product is then 0, and so is the share.
        const float along = Dot(point - corners[i - 1], leg) / std::max(SqrLength(leg), 1e-6f);
        nearest = std::min(nearest, Distance(point, Lerp(corners[i - 1], corners[i], along)));
    }
    return nearest;
}

std::optional<int> If(bool inside, int height) {
    return inside ? std::optional(height) : std::nullopt;
}

auto ReadPath(TextLine& line) {
    const float width = line.TakeNumber();
    std::vector<Vec2> corners{TakePoint(line)};
    while (!line.Accept(":")) corners.push_back(TakePoint(line));
    // The corners are captured by value because the shape outlives this call.
    return [=](Vec2 point, int height) { return If(DistanceToPath(corners, point) < width / 2, height); };
}

auto ReadHill(TextLine& line) {
    const Oval oval = Oval::Take(line, true);
    const float rise = line.TakeNumber();
    return [=](Vec2 point, int height) {
        const float reach = oval.Reach(point);
        // Half a cosine wave gives a round top and a foot without a kink: a rise of 4 adds 4 in
        // the middle, 2 at half the reach and 0 at the outline. It is added to the given height,
        // so a hill on a slope keeps the slope.
        return If(reach < 1, height + RoundToInt(rise * (1 + std::cos(kPi * reach)) / 2));
    };
}

auto ReadRamp(TextLine& line) {
    const Rect rect = TakeRect(line);
    const std::string direction = line.TakeWord();
    if (direction != "+x" && direction != "-x" && direction != "+y" && direction != "-y")
        line.Fail("expected +x, -x, +y or -y");
    const int axis = direction[1] == 'x' ? 0 : 1;
    Vec2 heights = TakePoint(line);
    // After the swap heights.x belongs to the lowest cell in either direction, so "-x 3 9" has 9
    // at the lowest x and 3 at the highest.
    if (direction[0] == '-') std::swap(heights.x, heights.y);
    return [=](Vec2 point, int /*height*/) {
        // Measured between the middles of the first and last cells, so that both get their exact
        // heights: from 10 over 12 cells, cell 10 gives 0 / 11 and cell 21 gives 11 / 11. The
        // lower limit of 1 keeps a ramp one cell long from dividing by zero.
        const float along = (point[axis] - rect.Min()[axis] - 0.5f) / std::max(rect.Size()[axis] - 1, 1.0f);
        return If(rect.Contains(point), RoundToInt(Lerp(heights.x, heights.y, along)));
    };
}

}  // namespace

// The paint and its limits. An empty optional leaves that part of the cell as it is, and the
// initial limits let every cell through.
struct Ground::Brush {
    std::optional<int> height;
    int rise = 0;
    std::optional<std::uint8_t> color;
    std::optional<std::uint8_t> node;

    std::optional<int> onColor;
    int above = 0;
    int below = kHighest + 1;
    iVector2 bands;  ///< Their widths; 0 for none.
    int grain = 1;

    static Brush Read(TextLine& line) {
        Brush brush;
        while (!line.AtEnd()) {
            // Limits are tried first because TakePaint takes any word that it does not know for a
            // colour.
            if (!brush.AcceptLimit(line)) brush.TakePaint(line);
        }
        return brush;
    }

    void TakePaint(TextLine& line) {
        if (line.NumberIsNext()) {
            height = TakePositive(line);
        } else if (line.Accept("up")) {
            rise = line.TakeInt();
        } else if (const auto family = AcceptFamily(line)) {
            node = family;
        } else {
            color = static_cast<std::uint8_t>(ColorId(line.TakeWord(), line));
        }
    }

    bool AcceptLimit(TextLine& line) {
        if (line.Accept("on")) {
            onColor = ColorId(line.TakeWord(), line);
        } else if (line.Accept("above")) {
            above = line.TakeInt();
        } else if (line.Accept("below")) {
            below = line.TakeInt();
        } else if (line.Accept("check")) {
            bands.x = bands.y = TakePositive(line);
        } else if (line.Accept("bars-x")) {
            bands.x = TakePositive(line);
        } else if (line.Accept("bars-y")) {
            bands.y = TakePositive(line);
        } else if (line.Accept("grain")) {
            grain = TakePositive(line);
        } else {
            return false;
        }
        return true;
    }

    [[nodiscard]] bool Reaches(iVector2 at, const TMap& cell) const {
        // Bands count from the ground's cell 0, 0, and even ones are painted. With "check 2" cell
        // (1, 1) is in band 0, (2, 0) in band 1 and (2, 2) in band 2.
        const int band = (bands.x > 0 ? at.x / bands.x : 0) + (bands.y > 0 ? at.y / bands.y : 0);
        // Both height limits are exclusive: "above 5" starts at 6.
        return band % 2 == 0 && cell.height > above && cell.height < below &&
               onColor.value_or(cell.color) == cell.color;
    }

    /// The middle of the square of the grain that holds the cell.
    [[nodiscard]] Vec2 Sample(iVector2 at) const {
        // With a grain of 2, cells 4 and 5 both give 4.5, so they get the same answer from the
        // shape. A grain of 1 gives the cell itself.
        return Vec2(at.x - at.x % grain, at.y - at.y % grain) + static_cast<float>(grain - 1) / 2;
    }
};

Ground Ground::Read(TextLine& line) {
    const int xCount = TakePositive(line);
    const int yCount = TakePositive(line);
    if (std::max(xCount, yCount) > TileSet::kMaxGridSide) line.Fail("the ground is too large");
    Ground ground({xCount, yCount});
    // This shape takes in every point and passes the height through, so the paint alone decides.
    ground.Fill([](Vec2 /*point*/, int height) { return height; }, Brush::Read(line));
    return ground;
}

bool Ground::Paint(TextLine& line) {
    const Shape shape = ReadShape(line);
    if (shape) Paint(line, shape);
    return shape != nullptr;
}

void Ground::Paint(TextLine& line, const Shape& shape) {
    Fill(shape, Brush::Read(line));
}

Ground::Shape Ground::ReadShape(TextLine& line) {
    if (line.Accept("rect")) {
        return [rect = TakeRect(line)](Vec2 point, int height) { return If(rect.Contains(point), height); };
    }
    // Once "blob" is accepted the second test is not made, so the next word is not tried as
    // "oval".
    if (const bool wanders = line.Accept("blob"); wanders || line.Accept("oval")) {
        return [oval = Oval::Take(line, wanders)](Vec2 point, int height) { return If(oval.Reach(point) < 1, height); };
    }
    if (line.Accept("path")) return ReadPath(line);
    if (line.Accept("hill")) return ReadHill(line);
    if (line.Accept("ramp")) return ReadRamp(line);
    return nullptr;
}

void Ground::Fill(const Shape& shape, const Brush& brush) {
    ForEachCell({0, 0}, Size(), [&](iVector2 at) {
        TMap& cell = map[at];
        if (!brush.Reaches(at, cell)) return;
        // Limits and bands are judged for the cell itself, but the shape for its square of the
        // grain. A fixed height and "up" add together: "3 up 2" asks for 5.
        const std::optional<int> height = shape(brush.Sample(at), brush.height.value_or(cell.height) + brush.rise);
        if (!height) return;
        // The clamp must come before the cast, where 256 would wrap to 0.
        cell.height = static_cast<std::uint8_t>(std::clamp(*height, 1, kHighest));
        cell.color = brush.color.value_or(cell.color);
        cell.node = brush.node.value_or(cell.node);
    });
}

Terrain::RoomList Ground::Tiles() const {
    // Cover gets a copy to work on, so the painted map stays as it is.
    HeightMap covered = map;
    return {Size().x, Size().y, TileSet::Get().Cover(covered)};
}

}  // namespace kv::bake
