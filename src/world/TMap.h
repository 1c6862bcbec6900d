#pragma once

#include <cstdint>
#include <vector>

#include "model/iVector2.h"
#include "platform/core/Assert.h"

namespace kv {

namespace Terrain {

inline constexpr float kStep = 0.4f;         ///< World units of one step of height.
inline constexpr float kBottom = -0.2f;      ///< Where every tile's underside lies.
inline constexpr float kStudHeight = 0.25f;  ///< What the studded families have on top.

// The "node" of a tile names its family. Any value but these three is the M family.
inline constexpr std::uint8_t Knob0 = 0;   ///< Smooth.
inline constexpr std::uint8_t Knob1 = 11;  ///< Studded plates.
inline constexpr std::uint8_t Knob2 = 12;  ///< Studded cobbles.
inline constexpr std::uint8_t KnobM = 2;   ///< Smooth, in the second material.

/// The family has studs.
constexpr bool CheckPlus(std::uint8_t node) {
    return node > 5;
}
/// World height of a tile's top, studs aside.
constexpr float TopOf(int height) {
    return kBottom + kStep * static_cast<float>(height);
}

}  // namespace Terrain

/// One cell of a height map.
struct TMap {
    std::uint8_t height = 0;  ///< 0 for a cell that gets no tile.
    std::uint8_t color = 0;
    std::uint8_t node = 0;
    bool affected = false;   ///< Under the brush, and free to change.
    bool connected = false;  ///< Its tile belongs to a model, and stays.
    bool fill = false;       ///< Already covered by a generated tile.
    bool hasChanged = false;
};

/// A window of the terrain grid, addressed by grid cell.
class HeightMap {
public:
    HeightMap(iVector2 offset, iVector2 size, TMap cell = {})
        : offset(offset), size(size), cells(size.x * size.y, cell) {}

    /// The window's lowest cell.
    [[nodiscard]] iVector2 Offset() const { return offset; }
    [[nodiscard]] iVector2 Size() const { return size; }
    [[nodiscard]] bool Contains(iVector2 cell) const {
        return cell.x >= offset.x && cell.y >= offset.y && cell.x < offset.x + size.x && cell.y < offset.y + size.y;
    }

    [[nodiscard]] TMap& operator[](iVector2 cell) {
        KV_ASSERT(Contains(cell));
        return cells[(cell.y - offset.y) * size.x + cell.x - offset.x];
    }
    [[nodiscard]] const TMap& operator[](iVector2 cell) const { return const_cast<HeightMap&>(*this)[cell]; }

    [[nodiscard]] auto begin() { return cells.begin(); }
    [[nodiscard]] auto end() { return cells.end(); }

private:
    iVector2 offset;
    iVector2 size;
    std::vector<TMap> cells;
};

/// Calls `visit(cell)` for a rectangle of cells, y outer and x inner.
template <class Visit>
void ForEachCell(iVector2 origin, iVector2 size, Visit visit) {
    for (int y = origin.y; y < origin.y + size.y; ++y) {
        for (int x = origin.x; x < origin.x + size.x; ++x) visit(iVector2{x, y});
    }
}

}  // namespace kv
