#pragma once

#include <memory>
#include <vector>

#include "platform/math/Geometry.h"

namespace kv {

class Material;
class RenderTexture;

/// The shadow map in the form that shaders filter with a single fetch (see Shaders/ShadowLevels), kept up to date only
/// where the map has changed.
class ShadowBlocks {
public:
    /// Publishes the new texture as "_ShadowBlocks".
    void Init(std::shared_ptr<RenderTexture> shadowMap, std::shared_ptr<Material> material);

    void MarkChanged(const Rect& texels);
    void Refresh();

private:
    std::shared_ptr<RenderTexture> map;
    std::shared_ptr<RenderTexture> blocks;
    std::shared_ptr<Material> packing;
    std::vector<Rect> changed;
};

}  // namespace kv
