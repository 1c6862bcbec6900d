#pragma once

#include <memory>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"

namespace kv {

/// Shows a mesh at its object, while it is enabled. Sub-mesh i is drawn with material i, or with the last one.
///
///     "MeshRenderer": {"mesh": "Meshes/Cube", "materials": ["Materials/Brick"]}
class MeshRenderer final : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> mesh, Materials materials);

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved(const SceneObject& mover) override;
    void OnReparented() override;

    /// The axis-aligned box around the mesh's bounds as the object stands now, enabled or not. Without a mesh, the
    /// object's position.
    [[nodiscard]] Bounds WorldBounds() const;

    std::shared_ptr<Mesh> mesh;
    Materials materials;
    Properties overrides;  ///< For this renderer alone; any value here keeps it out of instancing.

private:
    friend class RenderList;

    std::optional<std::size_t> listIndex;
};

}  // namespace kv
