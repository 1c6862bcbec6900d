#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "bake/models/PlacedBrick.h"

namespace kv::bake {

/// Cells of a model, from a low corner in world units.
struct Area {
    Vec3 corner = kZero;
    int width = 0;
    int depth = 0;
};

/// Covers areas with as few bricks as it can, leaving out the cells that are taken. Throws DataError.
class Bricklayer {
public:
    /// What it lays is like `sample` but for type, turn and place.
    Bricklayer(std::span<const PlacedBrick> standing, PlacedBrick sample)
        : standing(standing), sample(std::move(sample)) {}

    void Fill(std::string_view kind, Area area, int layers);
    void Walls(std::string_view kind, Area area, int layers);
    void Roof(Area walls, bool ridgeAlongZ, int gableColor);

    [[nodiscard]] const std::vector<PlacedBrick>& Laid() const { return laid; }

private:
    struct Course {
        std::vector<PlacedBrick> choices;  ///< The best first.
        Area area;
        bool rimOnly = false;
        bool backwards = false;  ///< Starts in the far corner, so that its joints miss those of the course below.
    };

    /// Every type whose key is `kind` and a size, with each of the yaws; the largest first, then by the order of yaws.
    [[nodiscard]] std::vector<PlacedBrick> Choices(std::string_view kind, std::initializer_list<int> yaws) const;
    void Stack(std::string_view kind, Area area, int layers, bool rimOnly);
    void Lay(const Course& course);

    std::span<const PlacedBrick> standing;
    PlacedBrick sample;
    std::vector<PlacedBrick> laid;
};

}  // namespace kv::bake
