#pragma once

#include <span>
#include <vector>

#include "platform/render/Graphics.h"

namespace kv {

/// Gathers convex polygons into as few draws as their textures allow. It clips them itself, so a mask costs no draw.
class Batch {
public:
    /// Keeps the side that the normal points to. In pixels.
    struct Cut {
        Vec2 point{0, 0};
        Vec2 normal{0, 0};
    };

    void Add(const Texture& polygonTexture, std::span<const OverlayVertex> polygon);
    void Flush();

    Rect clip;
    std::vector<Cut> cuts;

private:
    void Apply(const Cut& cut);

    const Texture* texture = nullptr;
    std::vector<OverlayVertex> vertices;
    std::vector<std::uint32_t> triangles;
    std::vector<OverlayVertex> corners;  ///< Of the polygon being clipped.
    std::vector<OverlayVertex> kept;
};

}  // namespace kv
