#include "platform/render/RenderList.h"

#include <algorithm>
#include <bit>
#include <numeric>

#include "platform/core/ProcessState.h"
#include "platform/render/StudShape.h"
#include "platform/render/View.h"

namespace kv {
namespace {

ProcessState<RenderList> list;

/// Below this, faces are small enough for what shaders work out at their corners to hold across them.
constexpr float kSmallPixels = 48;

/// World units a pixel at the renderer's typical distance.
float TypicalPixelSize(const View& view, const Bounds& bounds, float studRadius) {
    // Half-way between the nearest point and the centre, or a wide mesh would be too fine nearly everywhere.
    const Vec3 typical = (bounds.ClosestPoint(view.position) + bounds.center) * 0.5f;
    return view.PixelSizeAt(std::max(Distance(typical, view.position), studRadius));
}

int StudDetail(float pixelSize, float studRadius) {
    return studRadius == 0 ? StudShape::kHidden : StudShape::DetailFor(studRadius / pixelSize);
}

}  // namespace

RenderList& RenderList::Instance() {
    return *list;
}

void RenderList::Add(MeshRenderer& renderer) {
    renderer.listIndex = entries.size();
    entries.push_back({&renderer, &renderer.Object()});
}

void RenderList::Remove(MeshRenderer& renderer) {
    if (!renderer.listIndex) return;
    const std::size_t index = *renderer.listIndex;
    entries[index] = entries.back();
    entries[index].renderer->listIndex = index;
    entries.pop_back();
    renderer.listIndex.reset();
}

void RenderList::MarkMoved(const MeshRenderer& renderer) {
    if (renderer.listIndex) entries[*renderer.listIndex].meshRevision = 0;
}

const std::vector<RenderList::Visible>& RenderList::Cull(const View& view) {
    visible.clear();
    for (Entry& entry : entries) {
        if (!entry.object->IsOn(view.layers)) continue;
        const MeshRenderer& renderer = *entry.renderer;
        if (!renderer.mesh || renderer.materials.empty()) continue;
        if (entry.meshRevision != renderer.mesh->Revision()) Refresh(entry);
        if (!view.MaySee(entry.bounds)) continue;
        const float pixelSize = TypicalPixelSize(view, entry.bounds, entry.studRadius);
        const bool small = Length(entry.bounds.Size()) < kSmallPixels * pixelSize;
        visible.push_back({&renderer, &entry.rows, view.DepthOf(entry.bounds.center),
                           StudDetail(pixelSize, entry.studRadius), small});
    }
    SortByDepth();
    return visible;
}

void RenderList::Refresh(Entry& entry) {
    const Mesh& mesh = *entry.renderer->mesh;
    const Mat4 matrix = entry.object->LocalToWorld();
    entry.meshRevision = mesh.Revision();
    entry.bounds = mesh.LocalBounds().Transformed(matrix);
    entry.studRadius = StudShape::LeadRadius(mesh) * std::abs(entry.object->WorldScale().x);
    entry.rows = InstanceRows(glm::transpose(matrix));
}

// A radix sort on the upper three bytes of the depth: positive floats order as their bits do.
void RenderList::SortByDepth() {
    scratch.resize(visible.size());
    for (const int shift : {8, 16, 24}) {
        const auto digit = [shift](const Visible& item) {
            return std::bit_cast<std::uint32_t>(std::max(0.0f, item.depth)) >> shift & 0xff;
        };
        std::array<std::uint32_t, 256> starts{};
        for (const Visible& item : visible) ++starts[digit(item)];
        std::exclusive_scan(starts.begin(), starts.end(), starts.begin(), 0u);
        for (const Visible& item : visible) scratch[starts[digit(item)]++] = item;
        visible.swap(scratch);
    }
}

}  // namespace kv
