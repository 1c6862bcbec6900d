/*
 * Measures the children, cuts them into rows and places the resulting block inside the parent's
 * rectangle. Sizes flow upwards first: a nested flow that fits its content is arranged before its
 * parent measures it. Only then are positions written, from the top row down.
 */
#include "platform/gui/Flow.h"

#include <algorithm>
#include <span>

#include "platform/scene/Fields.h"

namespace kv {
namespace {

using Row = std::span<UiRect* const>;

Vec2 SizeOf(Row row, float gap) {
    // Starting at minus one gap cancels the gap added before the first item: widths 30 and 20 with
    // gap 8 give -8 + 38 + 28 = 58.
    Vec2 size{-gap, 0};
    for (const UiRect* item : row) {
        const Vec2 own = item->Size();
        size = {size.x + gap + own.x, std::max(size.y, own.y)};
    }
    return size;
}

/// `corner` is measured from the parent's bottom left. A stretched axis is left as it is.
void MoveCorner(UiRect& item, Vec2 corner, Vec2 parentSize) {
    // Inverts the sum in Placement::OfChild() for an axis whose anchors coincide, where the
    // position counts from the anchor to the pivot.
    const Vec2 position = corner + item.Size() * item.pivot - item.anchorMin * parentSize;
    for (const int axis : {0, 1}) {
        if (item.anchorMin[axis] == item.anchorMax[axis]) item.position[axis] = position[axis];
    }
}

std::vector<UiRect*> ArrangedChildren(const SceneObject& parent) {
    std::vector<UiRect*> items;
    for (const SceneObject* child : parent.Children()) {
        UiRect* item = child->Get<UiRect>();
        if (item == nullptr || !child->IsActiveSelf()) continue;
        if (Flow* inner = child->Get<Flow>(); inner && inner->fit) inner->Arrange();
        items.push_back(item);
    }
    return items;
}

}  // namespace

void Flow::Describe(Fields& fields) {
    fields("columns", columns);
    fields("gap", gap);
    fields("padding", padding);
    fields("align", align);
    fields("fit", fit);
}

void Flow::Arrange() {
    const std::vector<UiRect*> items = ArrangedChildren(Object());
    // Without children this may be 0, which is harmless because the loop below then never runs.
    const std::size_t perRow = columns > 0 ? static_cast<std::size_t>(columns) : items.size();
    std::vector<Row> rows;
    Vec2 block{0, items.empty() ? 0 : -gap};
    for (std::size_t first = 0; first < items.size(); first += perRow) {
        const Vec2 size = SizeOf(rows.emplace_back(&items[first], std::min(perRow, items.size() - first)), gap);
        block = {std::max(block.x, size.x), block.y + gap + size.y};
    }
    // The mix picks per axis: where the anchors coincide the block plus padding becomes the size,
    // elsewhere the old value stays.
    if (UiRect* frame = fit ? Object().Get<UiRect>() : nullptr) {
        frame->extraSize =
            glm::mix(frame->extraSize, block + 2 * padding, glm::equal(frame->anchorMin, frame->anchorMax));
    }

    // Must be read after the fit above, which changes the rectangle measured here.
    const Vec2 room = Placement::Of(Object()).rect.Size();
    const Vec2 bias = PointOf(align);
    const Vec2 corner = padding + (room - 2 * padding - block) * bias;
    float top = corner.y + block.y;
    for (const Row row : rows) {
        const Vec2 size = SizeOf(row, gap);
        // Only a single column shifts its narrower items by the bias; the rows of a grid all start
        // at the left edge so that they line up there.
        float left = corner.x + (columns == 1 ? (block.x - size.x) * bias.x : 0);
        for (UiRect* item : row) {
            MoveCorner(*item, {left, top - size.y + (size.y - item->Size().y) * bias.y}, room);
            left += item->Size().x + gap;
        }
        top -= size.y + gap;
    }
}

}  // namespace kv
