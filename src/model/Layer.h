#pragma once

#include <utility>
#include <vector>

#include "platform/scene/SceneObject.h"

namespace kv {

namespace Layer {

constexpr int Brick = 0;        ///< Where a brick rests.
constexpr int Outlined = 1;     ///< The selection, while its outline is drawn.
constexpr int Ignore = 2;       ///< Out of every query for the length of one operation.
constexpr int Pushed = 8;       ///< Bricks being pushed; the fixed side of a stud search; the car on the race result.
constexpr int OverPalette = 9;  ///< Dragged bricks while the pointer is over the palette.
constexpr int Probed = 10;      ///< A model while it is tested against the rest of the scene.
constexpr int Thumbnail = 12;   ///< A brick while the palette draws its picture.
constexpr int Dragged = 13;     ///< Also the moving side of a stud search.
constexpr int Unseen = 14;      ///< Not drawn by the build camera.
constexpr int Shadow = 15;      ///< Being drawn into the shadow map.
constexpr int Terrain = 16;     ///< Where a tile rests.
constexpr int Ghost = 17;       ///< A car just knocked or reset: it collides with terrain and walls only.

/// A resting layer.
constexpr bool HasDefault(int layer) {
    return layer == Brick || layer == Terrain;
}

}  // namespace Layer

namespace Mask {

constexpr LayerMask Of(int layer) {
    return LayerMask{1} << layer;
}

constexpr LayerMask Resting = Of(Layer::Brick) | Of(Layer::Terrain);
constexpr LayerMask Connectable = Resting | Of(Layer::Dragged);

}  // namespace Mask

/// Keeps one object on another layer until the end of the scope.
class ScopedLayer {
public:
    ScopedLayer(SceneObject& object, int layer) : object(object), before(std::exchange(object.layer, layer)) {}
    ~ScopedLayer() { object.layer = before; }
    ScopedLayer(const ScopedLayer&) = delete;
    ScopedLayer& operator=(const ScopedLayer&) = delete;

private:
    SceneObject& object;
    int before;
};

/// The same for the objects of a list of components: each goes back to the layer that it had.
class ScopedLayers {
public:
    template <class Components>
    ScopedLayers(const Components& components, int layer) {
        before.reserve(components.size());
        for (const auto& component : components) {
            SceneObject& object = component->Object();
            before.emplace_back(&object, std::exchange(object.layer, layer));
        }
    }
    ~ScopedLayers() {
        // Backwards, so that an object listed twice ends on its first layer.
        for (auto entry = before.rbegin(); entry != before.rend(); ++entry) entry->first->layer = entry->second;
    }
    ScopedLayers(const ScopedLayers&) = delete;
    ScopedLayers& operator=(const ScopedLayers&) = delete;

private:
    std::vector<std::pair<SceneObject*, int>> before;
};

}  // namespace kv
