/*
 * Works out in advance how far each cell is from the road's middle, so that a lookup needs just an
 * index and a square root. Squares are kept because they compare in the same order as distances.
 */
#include "bake/tracks/RoadMap.h"

#include <algorithm>

#include "bake/tracks/CenterLine.h"
#include "world/TMap.h"

namespace kv::bake {

RoadMap::RoadMap(const CenterLine& line, iVector2 size) : size(size), squares(size.x * size.y, kReach * kReach) {
    // The samples are close enough for a small error: halfway between two, a true distance of 10
    // reads as about 10.1.
    constexpr float kSpacing = 3;
    for (const Station& station : line.Stations(kSpacing)) {
        const Vec2 middle{station.position.x, station.position.z};
        const iVector2 first{RoundToInt(middle.x) - kReach, RoundToInt(middle.y) - kReach};
        ForEachCell(first, {2 * kReach, 2 * kReach}, [&](iVector2 cell) {
            if (!Contains(cell)) return;
            float& square = squares[cell.y * size.x + cell.x];
            // The window's corners lie beyond kReach, but the initial value wins there.
            square = std::min(square, SqrLength(Vec2(cell.x, cell.y) - middle));
        });
    }
}

bool RoadMap::Contains(iVector2 cell) const {
    return cell.x >= 0 && cell.y >= 0 && cell.x < size.x && cell.y < size.y;
}

float RoadMap::DistanceAt(iVector2 cell) const {
    return Contains(cell) ? std::sqrt(squares[cell.y * size.x + cell.x]) : kReach;
}

}  // namespace kv::bake
