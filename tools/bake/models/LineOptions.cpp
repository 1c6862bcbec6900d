/*
 * Reads the words that may follow a place in model text, such as headings, colours, rows,
 * recolourings, flags and decals. LineOptions::Take offers each word to the specialised readers
 * first, and treats what nobody claims as a colour. Turn and decal directions are worked out after
 * the last word, so the order of the words does not matter to them. Rows and recolourings are only
 * stored here, and applied by the caller once it knows the bricks.
 */
#include "bake/models/LineOptions.h"

#include <fmt/core.h>

#include <algorithm>

#include "bake/bricks/BrickUnits.h"
#include "bake/bricks/ColorNames.h"
#include "model/DecalLibrary.h"

namespace kv::bake {
namespace {

// Heights in text are counted in plates, the other two axes in studs of one world unit.
constexpr Vec3 kPlaceUnits{1, kPlateHeight, 1};

Vec3 SideNamed(std::string_view name, const TextLine& line) {
    const auto* side = std::ranges::find(kFaceNames, name);
    if (side == kFaceNames.end()) line.Fail(fmt::format("expected a side such as +x, not \"{}\"", name));
    // The names and directions are matched by index, so both tables must keep the same order.
    return kFaceDirections[side - kFaceNames.begin()];
}

/// "Signs/arrow" is the resource "Decal/Signs/1_arrow".
int DecalNamed(std::string_view name, const TextLine& line) {
    const std::vector<std::string_view> steps = SplitAt(name, '/');
    for (const DecalLibrary::Group& group : DecalLibrary::Groups()) {
        for (const DecalLibrary::Decal& decal : group.decals) {
            // Only the first and last steps of the name are compared, the last with what follows
            // the final underscore of the path. The first match wins.
            if (group.name == steps.front() && SplitAt(decal.path, '_').back() == steps.back()) return decal.id;
        }
    }
    line.Fail(fmt::format("no decal is called \"{}\"", name));
}

std::array<std::uint8_t, 3> StatsOf(std::string_view list, const TextLine& line) {
    const std::vector<std::string_view> values = SplitAt(list, ',');
    std::array<std::uint8_t, 3> stats{};
    if (values.size() != stats.size()) line.Fail("expected stats=ACCEL,BOOST,ENERGY");
    for (std::size_t i = 0; i < stats.size(); ++i) {
        const int value = line.ToInt(values[i]);
        if (!std::in_range<std::uint8_t>(value)) line.Fail("a stat runs from 0 to 255");
        stats[i] = static_cast<std::uint8_t>(value);
    }
    return stats;
}

/// Takes the studs to `side`, and the front upwards.
Turn TipTowards(Vec3 side, const TextLine& line) {
    if (side.y != 0) line.Fail("a brick can only be tipped to the side");
    // The columns are where x, y and z end up. For +x they are +z, +x and +y, which is a true
    // rotation and not a mirror image. A side of up or down would make the cross product zero,
    // hence the check.
    return {Cross(side, kUp), side, kUp};
}

}  // namespace

bool Recoloring::Take(TextLine& line) {
    const std::vector<std::string_view> names = SplitAt(line.Peek(), '=');
    // A known colour before the sign tells a swap from words such as up=+x, which are left for
    // others to take.
    if (names.size() != 2 || !FindColor(names[0])) return false;
    swaps.emplace_back(ColorId(names[0], line), ColorId(names[1], line));
    line.TakeWord();
    return true;
}

int Recoloring::operator()(int color) const {
    // Looks up once and does not follow the result further: with 1=2 and 2=1, colour 1 becomes 2
    // and stays so. The first swap for a colour wins.
    const auto swap = std::ranges::find(swaps, color, &std::pair<int, int>::first);
    return swap == swaps.end() ? color : swap->second;
}

bool Rows::Take(TextLine& line) {
    if (!line.Peek().starts_with('*')) return false;
    // The word is kept as a string of its own because the halves are views into it.
    const std::string word = line.TakeWord().substr(1);
    const std::vector<std::string_view> halves = SplitAt(word, ':');
    Row row;
    // "x3" gives three copies, one size apart along x; "y2:6" gives two, 6 plates apart. Without
    // an axis letter, the step needs all three numbers.
    if (const std::size_t axis = std::string_view("xyz").find(word[0]); axis != std::string_view::npos) {
        row.count = line.ToInt(halves[0].substr(1));
        row.stepIsInSizes = halves.size() == 1;
        row.step[static_cast<int>(axis)] = row.stepIsInSizes ? 1 : line.ToNumber(halves[1]);
    } else {
        const std::vector<std::string_view> step = SplitAt(halves.back(), ',');
        if (halves.size() != 2 || step.size() != 3) line.Fail("expected a row such as *x3, *x3:2 or *3:1,3,0");
        row.count = line.ToInt(halves[0]);
        row.step = {line.ToNumber(step[0]), line.ToNumber(step[1]), line.ToNumber(step[2])};
    }
    if (row.count < 1) line.Fail("a row needs one at least");
    rows.push_back(row);
    return true;
}

std::vector<Vec3> Rows::Offsets(Vec3 size) const {
    // The zero offset is the original, so a count of 1 adds no copy.
    std::vector<Vec3> offsets{kZero};
    for (const Row& row : rows) {
        const Vec3 step = row.step * (row.stepIsInSizes ? size : kPlaceUnits);
        // Each row repeats all that the rows before it made, so *x3 and *y2 give 6 offsets. The
        // copy is needed because the list grows inside the loop. For something 2 wide, *x3 yields
        // x offsets 0, 2 and 4.
        const std::vector<Vec3> before = offsets;
        for (int i = 1; i < row.count; ++i) {
            for (const Vec3 offset : before) offsets.push_back(offset + step * static_cast<float>(i));
        }
    }
    return offsets;
}

std::optional<int> TakeHeading(TextLine& line) {
    int yaw = 0;
    for (const std::string_view heading : {"N", "E", "S", "W"}) {
        if (line.Accept(heading)) return yaw;
        yaw += 90;
    }
    return std::nullopt;
}

Vec3 TakePlace(TextLine& line) {
    // Braces make the three reads happen from left to right; as arguments in parentheses they
    // could run in any order.
    return Vec3{line.TakeNumber(), line.TakeNumber(), line.TakeNumber()} * kPlaceUnits;
}

LineOptions LineOptions::Take(TextLine& line, int defaultColor) {
    LineOptions options;
    PlacedBrick& brick = options.brick;
    Turn tip(1);
    std::optional<Vec3> decalSide;
    while (!line.AtEnd()) {
        // These come before the colours, or a word such as *x3 would be taken for a colour's name.
        if (options.rows.Take(line) || options.recoloring.Take(line)) continue;
        if (const std::optional<int> yaw = TakeHeading(line)) {
            options.yaw = *yaw;
            continue;
        }
        const std::string word = line.TakeWord();
        const std::string_view value = SplitAt(word, '=').back();
        if (word == "mx" || word == "mz") {
            (word == "mx" ? options.mirrorX : options.mirrorZ) = true;
        } else if (word == "base") {
            brick.carBase = true;
        } else if (word == "loose") {
            brick.mayLieLoose = true;
        } else if (word.starts_with("up=")) {
            tip = TipTowards(SideNamed(value, line), line);
        } else if (word.starts_with("stats=")) {
            brick.stats = StatsOf(value, line);
        } else if (word.starts_with("decal=")) {
            const std::vector<std::string_view> halves = SplitAt(value, '@');
            brick.decal = DecalNamed(halves.front(), line);
            if (halves.size() > 1) decalSide = SideNamed(halves.back(), line);
        } else {
            options.colors.push_back(ColorId(word, line));
        }
    }
    // The yaw applies first and the tip second, so a heading spins a tipped brick about its own
    // studs.
    brick.turn = tip * YawTurn(options.yaw);
    brick.color = options.colors.empty() ? defaultColor : options.colors.front();
    // Without a side of its own, a decal goes on the front of an upright brick, and on the studded
    // side of a tipped one. Up() depends on the turn, which must be set by now.
    brick.decalSide = decalSide.value_or(brick.turn * (brick.Up() == kUp ? kForward : kUp));
    // On an upright side the decal's foot points down. On a top or underside there is no such
    // direction, so it points to the brick's front.
    brick.decalDown = brick.decalSide.y == 0 ? kDown : brick.turn * kForward;
    brick.place = line.Place();
    return options;
}

}  // namespace kv::bake
