#pragma once

#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/render/RenderList.h"

namespace kv {

/// Turns what a camera sees into as few instanced draws as the order of drawing allows.
class DrawQueue {
public:
    /// Takes the renderers nearest first, and sends their poses to the device.
    DrawQueue(GpuDevice& device, std::span<const RenderList::Visible> visible);

    /// Near to far within each queue, so that hidden pixels are not shaded.
    void DrawOpaque() const { Draw(0, firstTransparent); }
    void DrawTransparent() const { Draw(firstTransparent, order.size()); }

private:
    /// What the instances of one draw have in common.
    struct Look {
        const Mesh* mesh;
        const Material* material;
        const Properties* overrides;
        std::uint32_t subMesh;
        int studDetail;
        int pass;

        bool operator==(const Look&) const = default;
    };
    struct LookHash {
        std::size_t operator()(const Look& look) const;
    };
    struct Batch {
        Look look;
        std::size_t first = 0;
        std::size_t count = 0;
    };
    struct Instance {
        std::size_t batch;
        const InstanceRows* rows;
    };
    /// One part of a renderer: the batch that it joins if it is opaque.
    struct Share {
        Look look;
        std::optional<std::size_t> batch;
    };

    void FindLooks(const RenderList::Visible& item, std::vector<Share>& shares);
    [[nodiscard]] std::size_t OpaqueBatch(const Look& look);
    void AddTransparent(const Look& look, const InstanceRows* rows);
    void SendInstances();
    void OrderBatches();
    void Draw(std::size_t from, std::size_t to) const;

    GpuDevice& device;
    std::vector<Batch> batches;
    std::vector<Instance> instances;
    std::unordered_map<Look, std::size_t, LookHash> opaqueBatches;
    std::vector<const Batch*> order;
    std::size_t firstTransparent = 0;
};

}  // namespace kv
