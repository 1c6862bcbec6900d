#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bake/models/Scenery.h"
#include "bake/terrain/Ground.h"
#include "history/BinaryLocalScene.h"

namespace kv::bake {

/// Scene text: the asset "Presave/<level>.level.txt" becomes that built-in scene. Places are cells.
///
///     ground 64 48  3 grass smooth        first, followed by its shapes: see terrain/Ground.h
///     rect 0 20 64 8  asphalt
///     camera 10 30 -10  32 0 24           where it stands, and what it looks at
///     sky 1                               by its place among the build camera's skies
///     place Cottage 12 12 E red=blue      "Models/Cottage", the middle of its footprint on that cell
///     place lamp 4 19 slate *x6:10        one brick, by its key, in a colour
///     scatter pine 0 30 64 18 20 forest on grass
///                                         up to 20 in that rectangle, turned at random, wherever the ground is level
///                                         (and of that colour) and nothing is in the way
///     model Jetty                         a model for this scene alone, in model text: see ModelText.h
///       fill plate 0 0 0 4 16 wood
///     end
///
/// After the place of a model: N E S W or "yaw DEGREES"; OLD=NEW colours; rows as in model text; "lift PLATES" to raise
/// it, as onto a roof; "optional" to leave out the copies that do not fit. Any other collision fails the bake.
class SceneText {
public:
    /// For a text that has its own "ground" line.
    explicit SceneText(std::string level);
    /// For a step that paints the ground itself.
    SceneText(std::string level, Ground painted);
    SceneText(const SceneText&) = delete;
    SceneText& operator=(const SceneText&) = delete;

    /// Throws DataError.
    void Read(std::vector<TextLine> lines);
    /// A model of this scene, else of "Models/", else one green brick of that key. Throws DataError.
    [[nodiscard]] const BakedModel& Model(const std::string& name);
    /// For placing models by code, once there is a ground.
    [[nodiscard]] Scenery& Models() { return scenery.value(); }

    [[nodiscard]] BinaryLocalScene Finish() const;
    /// Puts that into the store as "Presave/<level>".
    void Put() const;

    BinaryLocalScene scene;  ///< Its camera and sky; Finish adds the rest.

private:
    struct Placing;

    void ReadLine(TextLine& line);
    void ReadPlace(TextLine& line);
    void ReadScatter(TextLine& line);

    std::optional<Ground> ground;
    std::optional<Scenery> scenery;
    std::map<std::string, BakedModel> models;
};

}  // namespace kv::bake
