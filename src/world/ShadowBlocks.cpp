/*
 * Keeps a packed copy of the shadow map, at the same size, up to date without redoing all of it.
 * MarkChanged gathers the changed rectangles, joining near ones, and Refresh packs just those from
 * the map and empties the list. Init has to come first, since it sets both textures and the
 * material.
 */
#include "world/ShadowBlocks.h"

#include <algorithm>

#include "platform/core/ProcessState.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"

namespace kv {
namespace {

constexpr float kReach = 2;         ///< Texels around a change whose blocks hold some of it.
constexpr float kMergeWithin = 32;  ///< Texels; nearer changes share one pass.

/// Kept for the next scene, as the map is.
ProcessState<std::shared_ptr<RenderTexture>> lastBlocks;

bool AreNear(const Rect& a, const Rect& b) {
    // Negative where the two overlap on that axis. Spans of 0 to 10 and 30 to 40 are 20 apart,
    // which is near; both axes must pass.
    const Vec2 gap = glm::max(a.Min() - b.Max(), b.Min() - a.Max());
    return std::max(gap.x, gap.y) < kMergeWithin;
}

}  // namespace

void ShadowBlocks::Init(std::shared_ptr<RenderTexture> shadowMap, std::shared_ptr<Material> material) {
    map = std::move(shadowMap);
    packing = std::move(material);
    RenderTextureSettings settings = map->Settings();
    settings.format = PixelFormat::RgUint;
    blocks = RenderTexture::Reuse(*lastBlocks, settings);
    ShaderGlobals().SetTexture("_ShadowBlocks", blocks);
}

void ShadowBlocks::MarkChanged(const Rect& texels) {
    const auto near = std::ranges::find_if(changed, [&](const Rect& other) { return AreNear(texels, other); });
    if (near == changed.end()) {
        changed.push_back(texels);
    } else {
        *near = Rect::FromMinMax(glm::min(near->Min(), texels.Min()), glm::max(near->Max(), texels.Max()));
    }
}

void ShadowBlocks::Refresh() {
    const Vec2 size(map->Width(), map->Height());
    const auto onMap = [&](Vec2 texel) { return glm::clamp(texel / size, 0.0f, 1.0f); };
    for (const Rect& texels : changed) {
        // Widened before the clamp, so a change at the map's edge still gives an area within 0 to
        // 1.
        const Rect area = Rect::FromMinMax(onMap(texels.Min() - kReach), onMap(texels.Max() + kReach));
        Graphics::Blit(*map, blocks.get(), *packing, 0, area);
    }
    changed.clear();
}

}  // namespace kv
