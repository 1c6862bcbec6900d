/*
 * Reads the lines that put models along a track. Read hands each line to the method for its first
 * word. Walls and models across the road are laid at computed places, while single models, rows
 * and strewn ones go through TryBeside, which looks for room further and further from the paving.
 * Places along the road are percentages of the lap, and the brick models all go into the one
 * scene.
 */
#include "bake/tracks/Roadside.h"

#include <algorithm>
#include <array>

#include "bake/bricks/ColorNames.h"
#include "bake/tracks/Track.h"
#include "model/ColorInfo.h"

namespace kv::bake {
namespace {

constexpr float kWholeLap = 100;
/// Between the rails and the wall's bricks. In a bend a straight brick's ends reach towards the road; a car that met
/// them would catch on a corner instead of sliding along the smooth rail.
constexpr float kWallSetBack = 0.3f;
constexpr int kFurthestPush = 11;
// Limits the search when the roadside is too full for the count asked for.
constexpr int kTriesPerCopy = 12;

Recoloring GreenTo(int color) {
    return {{{ColorInfo::kGreen, color}}};
}

/// Where copies of that size stand along one side so that their corners just touch, with no gap left at the start.
std::vector<Station> WallPlaces(const CenterLine& line, Vec3 size, float side, std::size_t period) {
    constexpr float kStep = 0.1f;
    const float middle = side * (Track::kHalfWidth + kWallSetBack + size.z / 2);
    // Starts with 0, so that an index into it is also a number of steps.
    std::vector<float> room{0};  // copies that fit up to each step
    for (int step = 0; static_cast<float>(step) * kStep < line.Length(); ++step) {
        const float curvature = line.At(static_cast<float>(step) * kStep).curvature;
        // How long the copy's shorter face is beside one unit of the road's middle. For a
        // curvature of 0.05, a middle of 12 and a depth of 2 it is 1 - 0.6 - 0.05 = 0.35: the face
        // runs at a radius of 7 where the road's middle has 20.
        const float shorterFace = 1 - curvature * middle - std::abs(curvature) * size.z / 2;
        room.push_back(room.back() + kStep * shorterFace / size.x);
    }
    // Rounded down to full rounds of the colours, so that the pattern also fits where the wall
    // closes: room for 103.7 copies in 2 colours gives 102.
    std::vector<Station> places(static_cast<std::size_t>(room.back()) / period * period);
    for (std::size_t i = 0; i < places.size(); ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(places.size());
        // Equal shares of the room spread what is left over among all copies. The binary search
        // needs `room` to rise all the way.
        const auto step = std::ranges::lower_bound(room, share * room.back()) - room.begin();
        const Station at = line.At(static_cast<float>(step) * kStep);
        // On either side this turns the copy's forward direction towards the road.
        places[i] = {at.Beside(middle), at.yaw - side * 90};
    }
    return places;
}

}  // namespace

// What may follow the place of a model, in any order.
struct Roadside::Options {
    Spot spot;
    float gap = 0;
    std::optional<int> on;

    static Options Take(TextLine& line) {
        Options options{.spot = {.label = line.Place()}};
        while (!line.AtEnd()) {
            if (options.spot.recoloring.Take(line)) continue;
            if (const std::optional<int> yaw = TakeHeading(line)) {
                options.spot.yaw = static_cast<float>(*yaw);
            } else if (line.Accept("gap")) {
                options.gap = line.TakeNumber();
            } else if (line.Accept("on")) {
                options.on = ColorId(line.TakeWord(), line);
            } else {
                // Any other word is a colour that replaces the model's green.
                options.spot.recoloring.swaps.emplace_back(ColorInfo::kGreen, ColorId(line.TakeWord(), line));
            }
        }
        return options;
    }
};

bool Roadside::Knows(const TextLine& line) {
    // Must agree with the branches in Read: a word listed here alone would be accepted and then do
    // nothing. Peek takes no word, so the line can still go to the scene's own reader.
    constexpr std::array kWords{"wall", "across", "left", "right", "both", "strew"};
    return std::ranges::find(kWords, line.Peek()) != kWords.end();
}

void Roadside::Read(TextLine& line) {
    if (line.Accept("wall")) {
        ReadWall(line);
    } else if (line.Accept("across")) {
        ReadAcross(line);
    } else if (line.Accept("left")) {
        ReadBeside(line, {-1});
    } else if (line.Accept("right")) {
        ReadBeside(line, {1});
    } else if (line.Accept("both")) {
        ReadBeside(line, {-1, 1});
    } else if (line.Accept("strew")) {
        ReadStrew(line);
    }
}

void Roadside::ReadWall(TextLine& line) {
    const BakedModel& model = scene.Model(line.TakeWord());
    // The first colour is required, so the list is not empty and its size can be used as a
    // divisor.
    std::vector<Recoloring> colors{GreenTo(ColorId(line.TakeWord(), line))};
    while (!line.AtEnd()) colors.push_back(GreenTo(ColorId(line.TakeWord(), line)));
    for (const float side : {-1, 1}) {
        std::size_t count = 0;
        for (const Station& at : WallPlaces(track.line, model.footprint.Size(), side, colors.size())) {
            // The count runs over all copies of one side: with 2 colours, copies 0, 2 and 4 get
            // the first.
            scene.Models().Lay(model, at.position, at.yaw, colors[count++ % colors.size()]);
        }
    }
}

void Roadside::ReadAcross(TextLine& line) {
    const BakedModel& model = scene.Model(line.TakeWord());
    const Station at = track.line.At(line.TakeNumber() / kWholeLap * track.line.Length());
    // The half turn makes the model face the oncoming cars. Of the options, the recolouring alone
    // is used.
    scene.Models().Lay(model, at.position, at.yaw + 180, Options::Take(line).spot.recoloring);
}

void Roadside::ReadBeside(TextLine& line, std::initializer_list<float> sides) {
    const BakedModel& model = scene.Model(line.TakeWord());
    const float first = line.TakeNumber();
    const bool isRow = line.Accept("to");
    const float last = isRow ? line.TakeNumber() : first;
    // A single copy gets a step of 1, which ends the loop after one round. A row without "every"
    // gets 0 and fails below, as does any step that would keep the loop from ending.
    const float step = !isRow ? 1 : line.Accept("every") ? line.TakeNumber() : 0;
    if (step <= 0) line.Fail("expected \"every\" and a step");
    const Options options = Options::Take(line);
    // "10 to 20 every 5" gives 10, 15 and 20. Multiplying avoids the rounding errors that repeated
    // adding would gather.
    for (int copy = 0; first + static_cast<float>(copy) * step <= last; ++copy) {
        for (const float side : sides) {
            const bool placed = TryBeside(model, first + static_cast<float>(copy) * step, side, options);
            // A row leaves out the copies that find no room, but a single place has to work.
            if (!placed && !isRow) line.Fail("there is no room there");
        }
    }
}

void Roadside::ReadStrew(TextLine& line) {
    const BakedModel& model = scene.Model(line.TakeWord());
    const int count = line.TakeInt();
    const Options options = Options::Take(line);
    for (int placed = 0, tries = 0; placed < count && tries < count * kTriesPerCopy; ++tries) {
        // A fresh copy for each try, so that the random changes do not pile up. The order of the
        // draws below decides the result for the same text.
        Options one = options;
        one.gap *= Chance();
        one.spot.yaw += 360 * Chance();
        const float side = Chance() < 0.5f ? -1 : 1;
        if (TryBeside(model, kWholeLap * Chance(), side, one)) ++placed;
    }
}

bool Roadside::TryBeside(const BakedModel& model, float percent, float side, const Options& options) {
    const Station at = track.line.At(percent / kWholeLap * track.line.Length());
    // How far the turned model reaches away from the road: its z size at a yaw of 0, its x size at
    // 90.
    const float depth = std::abs((Euler(0, options.spot.yaw, 0) * model.footprint.Size()).z);
    Spot spot = options.spot;
    spot.yaw += at.yaw - side * 90;
    for (int push = 0; push <= kFurthestPush; ++push) {
        // With paving to 12, a gap of 1 and a depth of 4, the middle is tried at 15, then 16, and
        // so on up to 26. The first place that the models accept is kept.
        const Vec3 place =
            at.Beside(side * (track.PavedHalfWidth() + options.gap + depth / 2 + static_cast<float>(push)));
        spot.cell = {RoundToInt(place.x), RoundToInt(place.z)};
        if (scene.Models().TryPlace(model, spot, options.on)) return true;
    }
    return false;
}

// The generator's raw numbers, unlike a distribution's, are the same with every library.
float Roadside::Chance() {
    // From 0 to 1, with both ends possible; as a share of the lap, 1 wraps to the start.
    return static_cast<float>(random()) / static_cast<float>(std::mt19937::max());
}

}  // namespace kv::bake
