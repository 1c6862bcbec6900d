#pragma once

#include <functional>
#include <optional>

#include "platform/math/Vector.h"
#include "world/Room.h"
#include "world/TMap.h"

namespace kv::bake {

class TextLine;

/// The ground of a built-in scene, painted shape over shape. Places are cells; a cell's y runs along world z.
///
///     ground 64 48  3 grass studs            # the size, and the paint of every cell
///     rect 4 4 20 8  asphalt smooth          # lowest cell, then size
///     oval 40 30 12 8  2 water glossy        # centre, then radii
///     blob 40 30 12 8  sand grain 2          # the same with a wandering outline
///     path 6  0 10 30 10 50 40 : tan         # width, then corners, up to the colon
///     hill 20 30 14 10 5  grain 2            # a blob that rises by 5 steps in its middle
///     ramp 10 10 12 6 +x 3 9  yellow         # a rect whose height runs from 3 to 9 along +x, -x, +y or -y
///
/// Paint is any of these; what it leaves out stays as it was.
///
///     3                                 a height, in steps of 0.4
///     up 2                              a change of height
///     grass                             a colour
///     smooth, studs, cobbles, glossy    a family of tiles
///     on sand, above 5, below 3         only where the ground has that colour or height
///     check 2, bars-x 3, bars-y 3       only on every other square or band of that many cells
///     grain 2                           the shape is drawn in squares of that many cells, which takes fewer tiles
class Ground {
public:
    /// For a point in the shape, the height of the cell there from what the paint gives; none outside the shape.
    using Shape = std::function<std::optional<int>(Vec2 point, int height)>;

    explicit Ground(iVector2 size, TMap cell = {.height = 1}) : map({0, 0}, size, cell) {}
    /// From the rest of a "ground" line.
    [[nodiscard]] static Ground Read(TextLine& line);

    /// Paints the shape on `line`; false, with no word taken, when it starts with no shape.
    bool Paint(TextLine& line);
    /// Paints a shape of the caller's with the paint on the rest of `line`.
    void Paint(TextLine& line, const Shape& shape);

    [[nodiscard]] iVector2 Size() const { return map.Size(); }
    [[nodiscard]] bool Contains(iVector2 cell) const { return map.Contains(cell); }
    [[nodiscard]] TMap& operator[](iVector2 cell) { return map[cell]; }
    [[nodiscard]] const TMap& operator[](iVector2 cell) const { return map[cell]; }

    /// Tiled as the game would tile it.
    [[nodiscard]] Terrain::RoomList Tiles() const;

private:
    struct Brush;

    static Shape ReadShape(TextLine& line);
    void Fill(const Shape& shape, const Brush& brush);

    HeightMap map;
};

}  // namespace kv::bake
