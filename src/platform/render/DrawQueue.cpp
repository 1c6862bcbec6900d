/*
 * Groups the parts of visible renderers into batches, each drawn by one instanced call. The
 * constructor does all the preparation: it walks the renderers nearest first, lets equal opaque
 * looks share a batch through a hash map, appends the transparent parts far to near, sends the
 * poses to the device and sorts the batches by shader queue. DrawOpaque and DrawTransparent then
 * walk their own range of that order, and each batch's `first` and `count` select its poses among
 * those sent.
 */
#include "platform/render/DrawQueue.h"

#include <algorithm>
#include <utility>

#include "platform/render/StudShape.h"

namespace kv {
namespace {

/// A batched tile or a brick may have parts with nothing in them, which would still cost a draw.
bool Draws(const SubMesh& part, int studDetail) {
    return !part.triangles.empty() || (!part.studs.empty() && studDetail != StudShape::kHidden);
}

/// Two renderers that would be drawn alike, as neighbours in depth often are: the second needs no looking up.
bool DrawnAlike(const RenderList::Visible& a, const RenderList::Visible& b) {
    const MeshRenderer& first = *a.renderer;
    const MeshRenderer& second = *b.renderer;
    // Looks compare overrides by address, so two renderers with overrides of their own would never
    // share one, even if the values were equal.
    return first.mesh == second.mesh && a.studDetail == b.studDetail && a.small == b.small &&
           first.overrides.IsEmpty() && second.overrides.IsEmpty() && first.materials == second.materials;
}

}  // namespace

DrawQueue::DrawQueue(GpuDevice& device, std::span<const RenderList::Visible> visible) : device(device) {
    instances.reserve(visible.size());
    std::vector<std::pair<Look, const InstanceRows*>> transparent;
    std::vector<Share> shares;  // Of the last renderer whose looks were found.
    const RenderList::Visible* last = nullptr;
    for (const RenderList::Visible& item : visible) {
        if (!last || !DrawnAlike(*last, item)) {
            shares.clear();
            FindLooks(item, shares);
        }
        last = &item;
        for (const Share& share : shares) {
            if (share.batch) {
                ++batches[*share.batch].count;
                instances.push_back({*share.batch, item.rows});
            } else {
                transparent.emplace_back(share.look, item.rows);
            }
        }
    }
    // Blending needs the farthest first, so the near-to-far list is walked backwards. All batches
    // must exist before OrderBatches, which keeps pointers into the vector.
    for (auto far = transparent.rbegin(); far != transparent.rend(); ++far) AddTransparent(far->first, far->second);
    SendInstances();
    OrderBatches();
}

void DrawQueue::FindLooks(const RenderList::Visible& item, std::vector<Share>& shares) {
    const MeshRenderer& renderer = *item.renderer;
    const Properties* overrides = renderer.overrides.IsEmpty() ? nullptr : &renderer.overrides;
    for (std::uint32_t i = 0; i < renderer.mesh->SubMeshes().size(); ++i) {
        if (!Draws(renderer.mesh->SubMeshes()[i], item.studDetail)) continue;
        // The last material serves all parts beyond the list: with two materials, four parts use
        // 0, 1, 1 and 1.
        const Material* material = renderer.materials[std::min<std::size_t>(i, renderer.materials.size() - 1)].get();
        if (!material || !material->shader) continue;
        const int pass = item.small ? material->shader->SmallPass() : 0;
        const Look look{renderer.mesh.get(), material, overrides, i, item.studDetail, pass};
        if (material->shader->Queue() < Shader::kTransparentQueue) {
            shares.push_back({look, OpaqueBatch(look)});
        } else {
            shares.push_back({look, std::nullopt});
        }
    }
}

std::size_t DrawQueue::LookHash::operator()(const Look& look) const {
    const std::hash<const void*> hash;
    return hash(look.mesh) * 31 + hash(look.material) + hash(look.overrides) + look.subMesh * 8 + look.studDetail +
           look.pass * 64;
}

std::size_t DrawQueue::OpaqueBatch(const Look& look) {
    // Keeps an index, not a pointer, because `batches` still grows.
    const auto [place, isNew] = opaqueBatches.try_emplace(look, batches.size());
    if (isNew) batches.push_back({look});
    return place->second;
}

void DrawQueue::AddTransparent(const Look& look, const InstanceRows* rows) {
    // Joins only the batch just before it, as joining an earlier one would break the far-to-near
    // order: looks A, B, A make three batches.
    if (batches.empty() || batches.back().look != look) batches.push_back({look});
    ++batches.back().count;
    instances.push_back({batches.size() - 1, rows});
}

void DrawQueue::SendInstances() {
    if (instances.empty()) return;
    std::size_t next = 0;
    for (Batch& batch : batches) {
        // Counts of 2, 3 and 1 give starts of 0, 2 and 5. Each count restarts at 0 to serve as the
        // write position below, and ends at its old value.
        batch.first = next;
        next += std::exchange(batch.count, 0);
    }
    std::vector<InstanceRows> rows(instances.size());
    for (const Instance& instance : instances) {
        Batch& batch = batches[instance.batch];
        rows[batch.first + batch.count++] = *instance.rows;
    }
    device.SetInstances(rows);
}

void DrawQueue::OrderBatches() {
    for (const Batch& batch : batches) order.push_back(&batch);
    // Stable, so that batches of one queue keep the order they were made in: opaque by their
    // nearest instance, transparent far to near.
    std::ranges::stable_sort(order, {}, [](const Batch* batch) { return batch->look.material->shader->Queue(); });
    // The map has one entry per opaque batch, and their queues sort below the transparent ones:
    // with five entries, the transparent range starts at 5.
    firstTransparent = opaqueBatches.size();
}

void DrawQueue::Draw(std::size_t from, std::size_t to) const {
    for (const Batch* batch : std::span(order).subspan(from, to - from)) {
        const Look& look = batch->look;
        if (!device.Use(*look.material, look.pass, look.overrides)) continue;
        device.DrawInstances(*look.mesh, look.subMesh, look.studDetail, batch->first, batch->count);
    }
}

}  // namespace kv
