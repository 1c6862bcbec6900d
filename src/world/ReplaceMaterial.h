#pragma once

#include <utility>

#include "model/Layer.h"
#include "platform/render/MeshRenderer.h"

namespace kv {

/// Lends a renderer to another camera until the end of the scope: it moves to that camera's layer and is drawn with
/// one material throughout, and with another mesh of the same shape if one is given.
class ReplaceMaterial {
public:
    /// A null material leaves the renderer its own; so does a null mesh.
    ReplaceMaterial(MeshRenderer& renderer, const std::shared_ptr<Material>& material, int layer,
                    const std::shared_ptr<Mesh>& mesh = nullptr)
        : renderer(renderer), own(renderer.materials), ownMesh(renderer.mesh), lent(renderer.Object(), layer) {
        if (material) renderer.materials.assign(1, material);
        if (mesh) renderer.mesh = mesh;
    }
    ~ReplaceMaterial() {
        renderer.materials = std::move(own);
        renderer.mesh = std::move(ownMesh);
    }
    ReplaceMaterial(const ReplaceMaterial&) = delete;
    ReplaceMaterial& operator=(const ReplaceMaterial&) = delete;

private:
    MeshRenderer& renderer;
    Materials own;
    std::shared_ptr<Mesh> ownMesh;
    ScopedLayer lent;
};

}  // namespace kv
