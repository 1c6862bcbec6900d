/*
 * Parses the measures and solids of brick text, one word of the line at a time. The Take methods
 * use up words in the order in which they are written, and a list of measures ends at the first
 * word that MeasureIsNext turns down. Numbers go through Evaluate, where w, h and d stand for the
 * size given to the reader, so one text can fit types of different sizes.
 */
#include "bake/bricks/MeasureReader.h"

#include <fmt/core.h>

#include <array>

#include "bake/bricks/BrickUnits.h"

namespace kv::bake {

bool MeasureReader::MeasureIsNext() const {
    const std::string_view word = line.Peek();
    // A leading plus is kept for rows and sides, so a positive measure is written without a sign;
    // a leading minus is fine. "hull" is no measure although it starts with h, because u is not in
    // the set.
    return !word.empty() && !word.starts_with('+') && !word.starts_with('*') &&
           word.find_first_not_of("0123456789.,+-*/whd") == std::string_view::npos;
}

float MeasureReader::Evaluate(std::string_view sum) const {
    // Splitting at the last operator makes sums group from the left: with w = 4, "w-1-0.5" is (4 -
    // 1) - 0.5 = 2.5.
    if (const std::size_t at = sum.find_last_of("+-"); at != std::string_view::npos) {
        // A sign at the very start has nothing to its left, so "-h" is worked out as 0 - h.
        const float left = at == 0 ? 0 : Evaluate(sum.substr(0, at));
        const float right = Evaluate(sum.substr(at + 1));
        return sum[at] == '+' ? left + right : left - right;
    }
    // Reached only when no plus or minus is left, which is why products bind tighter than sums.
    // "h/2*3" is (h/2)*3.
    if (const std::size_t at = sum.find_last_of("*/"); at != std::string_view::npos) {
        const float left = Evaluate(sum.substr(0, at));
        const float right = Evaluate(sum.substr(at + 1));
        return sum[at] == '*' ? left * right : left / right;
    }
    if (sum == "w") return size.x;
    if (sum == "h") return size.y;
    return sum == "d" ? size.z : line.ToNumber(sum);
}

std::vector<float> MeasureReader::EvaluateList(std::string_view list, std::size_t count) const {
    std::vector<float> values;
    for (const std::string_view sum : SplitAt(list, ',')) values.push_back(Evaluate(sum));
    // Callers index the result without checking it, so the count has to be exact.
    if (values.size() != count) line.Fail(fmt::format("expected {} numbers in \"{}\"", count, list));
    return values;
}

float MeasureReader::TakeLength() {
    return Evaluate(line.TakeWord());
}

Vec2 MeasureReader::TakePair() {
    const std::vector<float> values = EvaluateList(line.TakeWord(), 2);
    return {values[0], values[1]};
}

Vec3 MeasureReader::TakePoint() {
    const std::vector<float> values = EvaluateList(line.TakeWord(), 3);
    return {values[0], values[1], values[2]};
}

Vec3 MeasureReader::TakeSide() {
    for (std::size_t code = 0; code < kFaceNames.size(); ++code) {
        // Names and directions share the face code as their index, so the two tables must keep the
        // same order.
        if (line.Accept(kFaceNames[code])) return kFaceDirections[code];
    }
    line.Fail("expected a side, such as +x");
}

Axis MeasureReader::TakeAxis() {
    if (line.Accept("x")) return Axis::X;
    if (line.Accept("y")) return Axis::Y;
    if (line.Accept("z")) return Axis::Z;
    line.Fail("expected x, y or z");
}

std::optional<std::vector<Vec3>> MeasureReader::TakeRow() {
    if (!line.Peek().starts_with('+')) return std::nullopt;
    // The halves are views into this string, so it has to outlive them.
    const std::string word = line.TakeWord();
    const std::vector<std::string_view> halves = SplitAt(std::string_view(word).substr(1), ':');
    if (halves.size() != 2) line.Fail("expected +N:X,Y,Z");
    const std::vector<float> step = EvaluateList(halves[1], 3);
    const int count = RoundToInt(Evaluate(halves[0]));
    std::vector<Vec3> offsets;
    // A count of zero or less gives an empty list, which differs from the nullopt for no row at
    // all. Without the max, a negative count would turn into a huge size. "+3:2,0,0" gives x
    // offsets 0, 2 and 4.
    offsets.reserve(std::max(count, 0));
    for (int i = 0; i < count; ++i) {
        offsets.push_back(Vec3(step[0], step[1], step[2]) * static_cast<float>(i));
    }
    return offsets;
}

std::optional<BodyShape> MeasureReader::TakeShape() {
    if (line.Accept("box")) return TakeBox();
    if (line.Accept("prism")) return TakePrism();
    if (line.Accept("hull")) return TakeHull();
    if (line.Accept("lathe")) return TakeLathe();
    if (!line.Accept("rod")) return std::nullopt;
    // The text gives the side before the foot, but Rod stores the foot first, so the side is taken
    // ahead of the braces. Radius and length follow.
    const Vec3 direction = TakeSide();
    return Rod{TakePoint(), direction, TakeLength(), TakeLength()};
}

Bounds MeasureReader::TakeBox() {
    // A bare "box" fills the whole size from the origin.
    if (!MeasureIsNext()) return Bounds::FromMinMax(kZero, size);
    const Vec3 min{TakeLength(), TakeLength(), TakeLength()};
    const Vec3 max{TakeLength(), TakeLength(), TakeLength()};
    if (glm::any(glm::lessThanEqual(max, min))) line.Fail("the box has no inside");
    return Bounds::FromMinMax(min, max);
}

Prism MeasureReader::TakePrism() {
    Prism prism{TakeAxis(), TakeLength(), TakeLength()};
    while (MeasureIsNext() || line.Peek().starts_with('~')) {
        if (MeasureIsNext()) {
            prism.outline.push_back({TakePair()});
        } else {
            TakeArc(prism.outline);
        }
    }
    if (prism.outline.size() < 3) line.Fail("an outline needs three points");
    return prism;
}

void MeasureReader::TakeArc(std::vector<OutlinePoint>& outline) {
    // The word is "~" and then centre, radii, start and end angle in degrees, and steps.
    // "~0,0,1,1,0,90,2" adds (1,0), (0.71,0.71) and (0,1).
    const std::vector<float> values = EvaluateList(line.TakeWord().substr(1), 7);
    const Vec2 center(values[0], values[1]);
    const Vec2 radii(values[2], values[3]);
    const int steps = RoundToInt(values[6]);
    if (steps < 1) line.Fail("an arc needs a step");
    for (int i = 0; i <= steps; ++i) {
        const float angle = Radians(Lerp(values[4], values[5], static_cast<float>(i) / values[6]));
        // Both ends are included, so there is one point more than there are steps. Only the inner
        // points are smooth; the ends keep their crease with the neighbouring edges.
        outline.push_back({center + radii * Vec2(std::cos(angle), std::sin(angle)), i > 0 && i < steps});
    }
}

Hull MeasureReader::TakeHull() {
    Hull hull;
    while (MeasureIsNext()) hull.points.push_back(TakePoint());
    if (hull.points.size() < 4) line.Fail("a hull needs four points");
    return hull;
}

Lathe MeasureReader::TakeLathe() {
    Lathe lathe{TakeAxis(), TakePair(), line.TakeInt()};
    while (MeasureIsNext()) lathe.profile.push_back(TakePair());
    if (lathe.sides < 3 || lathe.profile.size() < 2) line.Fail("a lathe needs three sides and two points");
    return lathe;
}

}  // namespace kv::bake
