#pragma once

#include <vector>

#include "platform/render/MeshRenderer.h"
#include "platform/render/gl/GpuDevice.h"

namespace kv {

struct View;

/// The enabled renderers, with what culling needs of each kept side by side and worked out only after a change.
class RenderList {
public:
    struct Visible {
        const MeshRenderer* renderer;
        const InstanceRows* rows;
        float depth;  ///< Of the centre, ahead of the camera.
        int studDetail;
        bool small;  ///< It spans few pixels.
    };

    [[nodiscard]] static RenderList& Instance();

    void Add(MeshRenderer& renderer);
    void Remove(MeshRenderer& renderer);
    void MarkMoved(const MeshRenderer& renderer);

    /// Nearest first. It holds until the scene changes.
    [[nodiscard]] const std::vector<Visible>& Cull(const View& view);

private:
    struct Entry {
        MeshRenderer* renderer = nullptr;
        const SceneObject* object = nullptr;
        std::uint64_t meshRevision = 0;  ///< That the rest was worked out for; 0 after a move.
        Bounds bounds;
        float studRadius = 0;
        InstanceRows rows{0};
    };

    static void Refresh(Entry& entry);
    void SortByDepth();

    std::vector<Entry> entries;
    std::vector<Visible> visible;
    std::vector<Visible> scratch;
};

}  // namespace kv
