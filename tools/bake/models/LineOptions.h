#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "bake/TextLine.h"
#include "bake/models/PlacedBrick.h"

namespace kv::bake {

/// Colours to exchange, all at once, so that two can trade places.
struct Recoloring {
    std::vector<std::pair<int, int>> swaps;  ///< Old, new.

    /// Takes "OLD=NEW" if that is next.
    bool Take(TextLine& line);
    [[nodiscard]] int operator()(int color) const;
};

/// Copies of what a line makes.
struct Rows {
    /// Takes "*x3", "*y2:6" or "*3:1,3,0" if that is next.
    bool Take(TextLine& line);
    /// One for each copy, for something of that size.
    [[nodiscard]] std::vector<Vec3> Offsets(Vec3 size) const;

private:
    struct Row {
        int count = 1;
        Vec3 step = kZero;
        bool stepIsInSizes = false;
    };
    std::vector<Row> rows;
};

/// Takes N, E, S or W if that is next, as a yaw.
[[nodiscard]] std::optional<int> TakeHeading(TextLine& line);
/// Takes X Y Z in studs and plates, as world units.
[[nodiscard]] Vec3 TakePlace(TextLine& line);

/// The words after a place in model text.
struct LineOptions {
    PlacedBrick brick;        ///< What they say of each brick; no type and no place.
    std::vector<int> colors;  ///< All that were named, in order.
    int yaw = 0;
    Recoloring recoloring;
    Rows rows;
    bool mirrorX = false;
    bool mirrorZ = false;

    /// Takes the rest of the line.
    [[nodiscard]] static LineOptions Take(TextLine& line, int defaultColor);
};

}  // namespace kv::bake
