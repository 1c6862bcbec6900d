#pragma once

#include <vector>

#include "model/iVector2.h"

namespace kv::bake {

class CenterLine;

/// How far each cell of a ground is from the middle of the road.
class RoadMap {
public:
    static constexpr int kReach = 64;  ///< Anything further off counts as this far.

    RoadMap(const CenterLine& line, iVector2 size);

    [[nodiscard]] float DistanceAt(iVector2 cell) const;

private:
    [[nodiscard]] bool Contains(iVector2 cell) const;

    iVector2 size;
    std::vector<float> squares;  ///< Of the distances.
};

}  // namespace kv::bake
