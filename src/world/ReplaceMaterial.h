#pragma once

#include <utility>

#include "model/Layer.h"
#include "platform/render/MeshRenderer.h"

namespace kv {

/// Lends a renderer to another camera until the end of the scope: it moves to that camera's layer and is drawn with
/// one material throughout.
class ReplaceMaterial {
public:
    /// A null material leaves the renderer its own.
    ReplaceMaterial(MeshRenderer& renderer, const std::shared_ptr<Material>& material, int layer)
        : renderer(renderer), own(renderer.materials), lent(renderer.Object(), layer) {
        if (material) renderer.materials.assign(1, material);
    }
    ~ReplaceMaterial() { renderer.materials = std::move(own); }
    ReplaceMaterial(const ReplaceMaterial&) = delete;
    ReplaceMaterial& operator=(const ReplaceMaterial&) = delete;

private:
    MeshRenderer& renderer;
    Materials own;
    ScopedLayer lent;
};

}  // namespace kv
