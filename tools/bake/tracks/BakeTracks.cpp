/*
 * Bakes each race track from its text into a scene, a road mesh and a race template. The lines are
 * used up in order: Track::Take goes first, then the ground line, the shapes painted on the
 * ground, and finally the scenery mixed with plain scene text. The road's bed is laid between the
 * painting and the scenery, so that no shape can disturb it and the models stand on the finished
 * ground.
 */
#include <fmt/core.h>

#include "bake/Steps.h"
#include "bake/tracks/RaceTemplate.h"
#include "bake/tracks/RoadMap.h"
#include "bake/tracks/Roadside.h"
#include "bake/tracks/Track.h"
#include "bake/tracks/TrackMeshes.h"
#include "platform/core/Log.h"
#include "platform/storage/DataNode.h"

namespace kv::bake {
namespace {

using Lines = std::vector<TextLine>;

constexpr int kBedGrain = 2;  ///< The road's bed is laid in squares of this many cells, which takes fewer tiles.

// Paints the cells whose distance from the road's middle is in a range. Gives false, for the
// caller to try something else, when the line starts with another word.
bool PaintAlong(TextLine& line, Ground& ground, const RoadMap& road) {
    if (!line.Accept("along")) return false;
    const float near = line.TakeNumber();
    const float far = line.TakeNumber();
    ground.Paint(line, [&](Vec2 point, int height) {
        const float distance = road.DistanceAt({RoundToInt(point.x), RoundToInt(point.y)});
        // The near end is included and the far end is not, so "along 0 10" and "along 10 20" meet
        // without sharing a cell.
        return distance >= near && distance < far ? std::optional(height) : std::nullopt;
    });
    return true;
}

/// Smooth under the cars, and level under all the paving.
void LayRoadBed(const Track& track, const RoadMap& road, Ground& ground) {
    const TMap bed{.height = Track::kHeight, .node = Terrain::Knob0};
    ForEachCell({0, 0}, ground.Size(), [&](iVector2 cell) {
        // The whole square takes the distance of its lowest cell. Its other cells are at most 1.5
        // away from that one, so the extra kBedGrain below leaves no gap at the bed's edge.
        const float distance = road.DistanceAt({cell.x - cell.x % kBedGrain, cell.y - cell.y % kBedGrain});
        if (distance < Track::kHalfWidth + kBedGrain) ground[cell] = bed;
        if (distance < track.PavedHalfWidth() + kBedGrain) ground[cell].height = Track::kHeight;
    });
}

void PlaceScenery(const Track& track, SceneText& scene, std::span<TextLine> lines) {
    Roadside roadside(track, scene);
    Lines waiting;  // scene text is read in runs, as a model takes several lines
    for (TextLine& line : lines) {
        if (!Roadside::Knows(line)) {
            waiting.push_back(line);
            continue;
        }
        // What has gathered is read before the roadside line, so things are placed in the order of
        // the text. The exchange leaves the list empty for the next run.
        scene.Read(std::exchange(waiting, {}));
        roadside.Read(line);
    }
    scene.Read(waiting);
}

void BakeScene(const std::string& level, const Track& track, Lines lines) {
    if (lines.empty() || !lines.front().Accept("ground")) throw DataError("the ground comes first");
    Ground ground = Ground::Read(lines.front());
    const RoadMap road(track.line, ground.Size());
    // The painting ends at the first line that is neither a shape nor "along"; everything from
    // there on counts as scenery.
    auto line = lines.begin() + 1;
    while (line != lines.end() && (ground.Paint(*line) || PaintAlong(*line, ground, road))) ++line;
    LayRoadBed(track, road, ground);

    SceneText scene(level, std::move(ground));
    // Set before any scenery is placed, to keep models off the paving. It refers to `road` and
    // `track`, which outlive the scene.
    scene.Models().isReserved = [&](iVector2 cell) { return road.DistanceAt(cell) < track.PavedHalfWidth(); };
    PlaceScenery(track, scene, {line, lines.end()});
    // The race opens with a swoop from above the grid.
    const Station player = track.Grid().back();
    // 22 above the car and 22 behind it, in the direction that the car faces.
    scene.scene.camera = player.position + player.Rotation() * Vec3(0, 22, -22);
    scene.scene.cameraTarget = player.position;
    scene.Put();
    Log::Info("{}: a lap of {:.0f}, {} bricks", level, track.line.Length(), scene.Models().BrickCount());
}

void BakeTrack(const Resource& source) {
    const std::string level(SplitAt(source.path, '/').back());
    Lines lines = TextLine::Split(source);
    const Track track = Track::Take(lines);
    BakeScene(level, track, std::move(lines));

    const std::string roadMesh = "Meshes/Race/" + level;
    Resources::Put({roadMesh, "mesh", RoadMesh(track).Encode()});
    PutJson("PreRace/" + level, "template.json", RaceTemplate(track, roadMesh));
}

}  // namespace

void BakeTracks() {
    Resources::Put({"Meshes/Race/Gate", "mesh", GateMesh().Encode()});
    Resources::Put({"Meshes/Race/Pointer", "mesh", PointerMesh().Encode()});
    for (const Resource& source : TakeSources("track.txt")) {
        // A DataError ends its own track; the others are still baked.
        try {
            BakeTrack(source);
        } catch (const DataError& error) {
            Log::Error("{}: {}", source.FileName(), error.what());
        }
    }
}

}  // namespace kv::bake
