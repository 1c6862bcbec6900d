/*
 * Turns the lines of a level into a scene that is stored as bytes. Read cuts out the model blocks
 * and hands the other lines to ReadLine, which sets the camera and sky, paints the ground or
 * places models through the Scenery. Each model is looked up by name, and the words after its
 * place become a Placing that yields one Spot per copy. The ground must exist before the Scenery,
 * and be fully painted before the first brick stands. Finish then joins scene and scenery.
 */
#include "bake/models/SceneText.h"

#include <fmt/core.h>

#include <algorithm>
#include <random>

#include "bake/Steps.h"
#include "bake/bricks/BrickUnits.h"
#include "bake/bricks/ColorNames.h"
#include "model/ByteConvert.h"
#include "model/ColorInfo.h"
#include "platform/storage/DataNode.h"

namespace kv::bake {
namespace {

constexpr std::string_view kFolder = "Presave/";
constexpr int kTriesPerCopy = 30;

// The braces matter: they take the three numbers from left to right, which the arguments of a
// plain call do not promise.
Vec3 TakePoint(TextLine& line) {
    return Vec3{line.TakeNumber(), line.TakeNumber(), line.TakeNumber()};
}

}  // namespace

/// The words after the place of a model.
struct SceneText::Placing {
    Spot spot;
    Rows rows;
    bool optional = false;
    std::optional<int> on;

    // Reads up to the end of the line. A word that is no row, exchange, heading or option is taken
    // as a colour, so that test has to stay last.
    static Placing Take(TextLine& line) {
        Placing placing;
        Spot& spot = placing.spot;
        while (!line.AtEnd()) {
            if (placing.rows.Take(line) || spot.recoloring.Take(line)) continue;
            if (const std::optional<int> yaw = TakeHeading(line)) {
                spot.yaw = static_cast<float>(*yaw);
            } else if (line.Accept("yaw")) {
                spot.yaw = line.TakeNumber();
            } else if (line.Accept("lift")) {
                spot.lift = line.TakeNumber() * kPlateHeight;
            } else if (line.Accept("optional")) {
                placing.optional = true;
            } else if (line.Accept("on")) {
                placing.on = ColorId(line.TakeWord(), line);
            } else {
                // A bare colour replaces green, the colour in which Model builds a single brick.
                // So "place lamp 4 19 slate" gives a slate lamp, and a larger model has its green
                // bricks exchanged.
                spot.recoloring.swaps.emplace_back(ColorInfo::kGreen, ColorId(line.TakeWord(), line));
            }
        }
        return placing;
    }

    [[nodiscard]] Spot At(iVector2 cell, const std::string& name, const TextLine& line) const {
        Spot placed = spot;
        placed.cell = cell;
        placed.label = fmt::format("{}: {} at {} {}", line.Place(), name, cell.x, cell.y);
        return placed;
    }
};

SceneText::SceneText(std::string level) {
    scene.scenename = std::move(level);
}

// The Scenery refers to the Ground inside `ground`, so that is filled first and must stay where it
// is.
SceneText::SceneText(std::string level, Ground painted) : SceneText(std::move(level)) {
    scenery.emplace(ground.emplace(std::move(painted)));
}

void SceneText::Read(std::vector<TextLine> lines) {
    for (auto line = lines.begin(); line != lines.end(); ++line) {
        if (line->Accept("model")) {
            const auto end = std::find_if(line, lines.end(), [](const TextLine& next) { return next.Peek() == "end"; });
            if (end == lines.end()) line->Fail("the model has no end");
            const std::string name = line->TakeWord();
            // Single bricks that Model has built are kept under their keys in the same map, so a
            // key that was already placed is refused here too.
            if (models.contains(name)) line->Fail("that name is in use");
            line->Finish();
            models.emplace(name, BakedModel::Connect(ReadModelText({line + 1, end})));
            // The loop's own step then moves past the "end" line.
            line = end;
        } else {
            ReadLine(*line);
            line->Finish();
        }
    }
}

void SceneText::ReadLine(TextLine& line) {
    if (line.Accept("camera")) {
        scene.camera = TakePoint(line);
        scene.cameraTarget = TakePoint(line);
    } else if (line.Accept("sky")) {
        // Camera and sky are tested before the ground, so they may come ahead of it; other lines
        // may not.
        scene.skybox = static_cast<std::uint8_t>(line.TakeInt());
    } else if (!ground) {
        if (!line.Accept("ground")) line.Fail("the ground comes first");
        scenery.emplace(ground.emplace(Ground::Read(line)));
    } else if (line.Accept("place")) {
        ReadPlace(line);
    } else if (line.Accept("scatter")) {
        // Models take their height from the ground when they are placed, so a later change would
        // leave them floating or buried.
        ReadScatter(line);
    } else if (ground->Paint(line) && scenery->BrickCount() > 0) {
        line.Fail("paint the ground before anything stands on it");
    }
}

// The scene's own models are searched first and so hide others of the same name. A brick is built
// once and kept; adding to the map leaves references to earlier models valid.
const BakedModel& SceneText::Model(const std::string& name) {
    if (const auto own = models.find(name); own != models.end()) return own->second;
    if (BrickIndex::Get().Find(name) == nullptr) return BakedModel::Named(name);
    return models.emplace(name, BakedModel::FromText(name + " 0 0 0 green")).first->second;
}

void SceneText::ReadPlace(TextLine& line) {
    const std::string name = line.TakeWord();
    const BakedModel& model = Model(name);
    const iVector2 first{line.TakeInt(), line.TakeInt()};
    const Placing placing = Placing::Take(line);
    // Rows step by the footprint as turned: one of 10 x 8 facing E counts as 8 x 10. The abs drops
    // the signs that the turn brings in.
    const Vec3 size = glm::abs(Euler(0, placing.spot.yaw, 0) * model.footprint.Size());
    for (const Vec3 offset : placing.rows.Offsets(size)) {
        // Sideways offsets are rounded to whole cells, while the upward one is in world units,
        // like the lift it is added to.
        Spot spot = placing.At({first.x + RoundToInt(offset.x), first.y + RoundToInt(offset.z)}, name, line);
        spot.lift += offset.y;
        if (placing.optional) {
            scenery->TryPlace(model, spot, placing.on);
        } else {
            scenery->Place(model, spot);
        }
    }
}

void SceneText::ReadScatter(TextLine& line) {
    const std::string name = line.TakeWord();
    const BakedModel& model = Model(name);
    const iVector2 corner{line.TakeInt(), line.TakeInt()};
    const iVector2 size{line.TakeInt(), line.TakeInt()};
    const int count = line.TakeInt();
    // This also keeps `below` from dividing by zero.
    if (size.x < 1 || size.y < 1) line.Fail("the rectangle is empty");
    const Placing placing = Placing::Take(line);

    // The generator's raw numbers, unlike a distribution's, are the same with every library.
    std::mt19937 random(static_cast<unsigned>(scenery->BrickCount()));
    const auto below = [&](int limit) { return static_cast<int>(random() % static_cast<unsigned>(limit)); };
    // A count of 20 allows 600 tries, so a crowded rectangle ends with fewer copies instead of
    // looping forever.
    for (int placed = 0, tries = 0; placed < count && tries < count * kTriesPerCopy; ++tries) {
        // Draws x, then z, then the quarter turn; another order would change the scenes.
        Spot spot = placing.At({corner.x + below(size.x), corner.y + below(size.y)}, name, line);
        spot.yaw += static_cast<float>(90 * below(4));
        if (scenery->TryPlace(model, spot, placing.on)) ++placed;
    }
}

BinaryLocalScene SceneText::Finish() const {
    if (!scenery) throw DataError(fmt::format("the scene \"{}\" has no ground", scene.scenename));
    // Works on a copy, since WriteTo appends to the lists: a second call does not double the
    // bricks.
    BinaryLocalScene whole = scene;
    scenery->WriteTo(whole);
    return whole;
}

void SceneText::Put() const {
    Resources::Put({std::string(kFolder) + scene.scenename, "bytes", ByteConvert::GetBytes(Finish())});
}

void BakeLevels() {
    for (const Resource& source : TakeSources("level.txt")) {
        if (!source.path.starts_with(kFolder)) throw DataError(source.FileName() + ": a level belongs in Presave");
        // "Presave/Town" gives the level "Town", and Put adds the folder again. A new SceneText
        // for each source keeps one level's models out of the next.
        SceneText text(source.path.substr(kFolder.size()));
        text.Read(TextLine::Split(source));
        text.Put();
    }
}

}  // namespace kv::bake
