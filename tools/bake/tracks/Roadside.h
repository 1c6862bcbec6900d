#pragma once

#include <random>

#include "bake/models/SceneText.h"

namespace kv::bake {

struct Track;

/// The lines of track text that put models by the road. A place along it is a percentage of the lap. A model's front
/// faces the road.
///
///     wall brick4x2 red white         a barrier on both sides, of copies end to end in colours that take turns
///     across Gantry 0                 astride the road, facing the cars
///     left Grandstand 2               on the left, as near as it fits; or "right", or "both"
///     both lamp 10 to 40 every 3      a row, less the copies that find no room
///     strew pine 60 gap 20            up to 60, anywhere round the lap, from the road's edge to that far off
///
/// After any but a wall: "gap 4", further from the road; N E S W, turned; "on grass", only on that ground; a colour,
/// for what is green; OLD=NEW colours.
class Roadside {
public:
    Roadside(const Track& track, SceneText& scene) : track(track), scene(scene) {}

    [[nodiscard]] static bool Knows(const TextLine& line);
    /// Of a line that it knows. Throws DataError.
    void Read(TextLine& line);

private:
    struct Options;

    void ReadWall(TextLine& line);
    void ReadAcross(TextLine& line);
    void ReadBeside(TextLine& line, std::initializer_list<float> sides);
    void ReadStrew(TextLine& line);
    /// At the first place that is free, going outwards. `side` is -1 or 1.
    bool TryBeside(const BakedModel& model, float percent, float side, const Options& options);
    /// From 0 to 1.
    float Chance();

    const Track& track;
    SceneText& scene;
    std::mt19937 random;
};

}  // namespace kv::bake
