#pragma once

#include <array>
#include <memory>
#include <unordered_set>

#include "model/IShadowMap.h"
#include "platform/core/Published.h"
#include "platform/scene/Component.h"
#include "world/ShadowBlocks.h"
#include "world/ShadowRenderer.h"

namespace kv {

class Camera;
class RenderTexture;

/// Keeps the one shadow map, which is drawn whole after loading and only patched from then on. Its object holds a
/// disabled orthographic camera that looks along the sunlight. Bricks reach it through the `Shadows` functions.
///
///     "ShadowCamera": {"mats": [the material that draws a brick, the one that wipes a rectangle],
///                      "packing": the one that fills "_ShadowBlocks", through which shaders filter the map}
class ShadowCamera final : public Component, public IShadowMap {
public:
    [[nodiscard]] static ShadowCamera* Instance() { return Published<ShadowCamera>::Get(); }

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDestroy() override;

    /// Frames a terrain of that many cells and makes the map.
    void Init(float x, float y);
    /// Starts the map afresh from the pending bricks.
    void RenderFirstTime();
    /// One patch: wipes what was removed and draws what is pending.
    void Render();

    void AddRaw(PieceObject& brick) override;
    void RemoveFirstOnly(PieceObject& brick, const Bounds& worldBounds) override;

    /// For each ray of the sun, 1 more than the height of the highest brick on it, or 0. Null until Init.
    [[nodiscard]] const RenderTexture* Map() const;
    /// In texels, for a terrain `cellsDeep` long whose picture is `ratio` times as high as wide.
    [[nodiscard]] static glm::ivec2 MapSize(float cellsDeep, float ratio, int graphicsMegabytes);

private:
    /// Bricks in the order they came, each once.
    struct BrickSet {
        /// False when it was there already.
        bool Add(PieceObject& brick);
        /// Empties the set, and gives those that still exist.
        Bricks Take();

        BrickHandles order;
        std::unordered_set<std::uint64_t> keys;
    };

    [[nodiscard]] Vec3 WorldToCamera(Vec3 point) const;
    void CreateRenderTexture(float cellsDeep, float ratio);
    void RedrawColumn(const Rect& area, PieceObject& except);
    [[nodiscard]] Bricks TakeDrawable();
    void Draw(const Bricks& bricks);
    /// Gives the rectangle that the box covers in the camera's space.
    Rect MarkChanged(const Bounds& worldBounds);

    std::array<std::shared_ptr<Material>, 2> mats;
    std::shared_ptr<Material> packing;
    Handle<Camera> camera;
    ShadowRenderer quads;
    ShadowBlocks blocks;
    BrickSet pending;
    BrickSet wiped;          ///< Until each is back on its resting layer.
    bool supported = false;  ///< The map exists, in a float format.
    bool started = false;
};

}  // namespace kv
