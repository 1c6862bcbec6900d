/*
 * Keeps padded boxes in a binary tree below kTop and lists the ids whose boxes a box or ray may
 * touch. Apply inserts new ids and moves known ones, and Remove closes the gap that a leaf leaves.
 * Links run both ways, down through children and up through parent and places, and Hang keeps the
 * two in step. Apply raises disorder and searches raise visits; Search starts with
 * RebuildIfWorthIt, so even a lookup may replace all nodes. The searches also share pending and
 * found, so they must not overlap.
 */
#include "platform/physics/BoundsTree.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace kv {
namespace {

/// Covers the rounding of the tests on the tree's boxes, far from the origin too.
constexpr float kPadding = 0.001f;
/// Up to this many moved boxes are reinserted one by one.
constexpr std::size_t kSmallBatch = 64;
/// Building the tree costs about as much as this many node visits for each box.
constexpr std::size_t kVisitsPerRebuiltBox = 60;

/// A step that visits every index once and far from the last: boxes inserted row by row would make a lopsided tree.
std::size_t ScatteringStride(std::size_t count) {
    // Having no factor in common with `count` is what makes i * stride % count reach each index
    // once. For 16 the stride is 11 and the order starts 0, 11, 6, 1, 12.
    std::size_t stride = count * 5 / 8 + 1;
    while (std::gcd(stride, count) != 1) ++stride;
    return stride;
}

bool IsLeaf(std::int32_t child) {
    return child < 0;
}

}  // namespace

// Node 0 is kTop and has to exist before anything can hang from it.
BoundsTree::BoundsTree() : nodes(1) {}

void BoundsTree::Apply(const std::vector<Change>& changes) {
    const auto boxOf = [](const Bounds& bounds) {
        const Vec3 extents = bounds.extents + kPadding;
        return Box{bounds.center - extents, bounds.center + extents};
    };
    std::vector<const Change*> added;
    for (const Change& change : changes) {
        if (change.id >= std::ssize(places)) places.resize(change.id + 1);
        if (places[change.id].node == kAbsent) {
            added.push_back(&change);
        } else if (changes.size() <= kSmallBatch) {
            // Reinserting finds the box a new neighbour near its new position, where Move leaves
            // it hanging in place and only refits the boxes above it.
            Remove(change.id);
            Insert(change.id, boxOf(change.bounds));
        } else {
            Move(change.id, boxOf(change.bounds));
        }
    }
    const std::size_t stride = added.empty() ? 0 : ScatteringStride(added.size());
    for (std::size_t i = 0; i < added.size(); ++i) {
        const Change& change = *added[i * stride % added.size()];
        Insert(change.id, boxOf(change.bounds));
    }
    // Moving the same few boxes about does not wear the tree out.
    disorder += changes.size() <= kSmallBatch ? added.size() : changes.size();
}

void BoundsTree::Remove(int id) {
    if (id >= std::ssize(places) || places[id].node == kAbsent) return;
    // Clears the entry, which marks the id as absent, while keeping the old place for the
    // unlinking below.
    const Place place = std::exchange(places[id], {});
    --leafCount;
    // Only a lone leaf hangs straight from kTop. Its link stays behind, and leafCount being 0 is
    // what keeps Insert and Search from following it.
    if (place.node == kTop) return;
    const Node& node = nodes[place.node];
    const std::int32_t parent = node.parent;
    const std::int32_t parentSlot = nodes[parent].children[0] == place.node ? 0 : 1;
    // A node must have two children, so the sibling moves up into the place of the node, which is
    // then free for reuse.
    Hang(parent, parentSlot, node.children[1 - place.slot], node.boxes[1 - place.slot]);
    freeNodes.push_back(place.node);
    RefitAbove(parent);
}

void BoundsTree::Insert(int id, const Box& box) {
    const auto grown = [&](const Box& other) {
        return Box{glm::min(other.min, box.min), glm::max(other.max, box.max)};
    };
    const auto distance = [&](const Box& other) {
        // Twice the distance between the centres, summed over the axes. The factor 2 does not
        // matter, as the results are only compared with each other.
        const Vec3 apart = glm::abs(other.min + other.max - box.min - box.max);
        return apart.x + apart.y + apart.z;
    };
    if (leafCount++ == 0) {
        // The complement makes id 0 into -1, so a leaf can never be mistaken for a node index.
        Hang(kTop, 0, ~id, box);
        return;
    }
    // Down the nearer side, stretching each box on the way, to a box to pair with.
    std::int32_t node = kTop;
    std::int32_t slot = 0;
    while (!IsLeaf(nodes[node].children[slot])) {
        nodes[node].boxes[slot] = grown(nodes[node].boxes[slot]);
        const std::int32_t below = nodes[node].children[slot];
        slot = distance(nodes[below].boxes[1]) < distance(nodes[below].boxes[0]) ? 1 : 0;
        node = below;
    }
    // NewNode may reallocate `nodes`, so the code here goes by index and holds no reference across
    // the call.
    const std::int32_t pair = NewNode(node);
    // The pair has to take over the old child and its box before the last Hang overwrites that
    // slot.
    Hang(pair, 0, nodes[node].children[slot], nodes[node].boxes[slot]);
    Hang(pair, 1, ~id, box);
    Hang(node, slot, pair, grown(nodes[node].boxes[slot]));
}

void BoundsTree::Move(int id, const Box& box) {
    const Place place = places[id];
    nodes[place.node].boxes[place.slot] = box;
    RefitAbove(place.node);
}

void BoundsTree::RefitAbove(std::int32_t node) {
    while (node != kTop) {
        const Node& below = nodes[node];
        const Box box{glm::min(below.boxes[0].min, below.boxes[1].min),
                      glm::max(below.boxes[0].max, below.boxes[1].max)};
        Node& parent = nodes[below.parent];
        Box& held = parent.boxes[parent.children[0] == node ? 0 : 1];
        // Each box higher up was made from this one, so if it has not changed, nothing above it
        // will.
        if (held == box) return;
        held = box;
        node = below.parent;
    }
}

void BoundsTree::Hang(std::int32_t node, std::int32_t slot, std::int32_t child, const Box& box) {
    nodes[node].children[slot] = child;
    nodes[node].boxes[slot] = box;
    // A leaf has no node of its own, so its way back up is kept in `places` instead of in a parent
    // field.
    if (IsLeaf(child)) {
        places[~child] = {node, slot};
    } else {
        nodes[child].parent = node;
    }
}

std::int32_t BoundsTree::NewNode(std::int32_t parent) {
    std::int32_t index = 0;
    if (freeNodes.empty()) {
        index = static_cast<std::int32_t>(nodes.size());
        nodes.emplace_back();
    } else {
        index = freeNodes.back();
        freeNodes.pop_back();
    }
    // A reused node still holds its old children and boxes; the caller must hang something in both
    // slots.
    nodes[index].parent = parent;
    return index;
}

/// Splits at the median along the widest spread of centres, and lays each node out before its children.
void BoundsTree::Build(std::span<Leaf> leaves, std::int32_t parent, std::int32_t slot) {
    Box box = leaves.front().box;
    // Centres are kept doubled, as min + max, since only their order and spread count.
    Box centres{box.min + box.max, box.min + box.max};
    for (const Leaf& leaf : leaves) {
        box = {glm::min(box.min, leaf.box.min), glm::max(box.max, leaf.box.max)};
        centres = {glm::min(centres.min, leaf.box.min + leaf.box.max),
                   glm::max(centres.max, leaf.box.min + leaf.box.max)};
    }
    if (leaves.size() == 1) {
        Hang(parent, slot, ~leaves.front().id, box);
        return;
    }
    const Vec3 spread = centres.max - centres.min;
    const int axis = spread.x >= spread.y && spread.x >= spread.z ? 0 : spread.y >= spread.z ? 1 : 2;
    const auto middle = leaves.begin() + static_cast<std::ptrdiff_t>(leaves.size() / 2);
    // Splitting by count and not by position keeps the depth near log2 of the number of leaves,
    // even if all centres coincide. Five leaves go 2 and 3, and neither half is ever empty.
    std::ranges::nth_element(leaves, middle, {},
                             [&](const Leaf& leaf) { return leaf.box.min[axis] + leaf.box.max[axis]; });
    const std::int32_t node = NewNode(parent);
    Hang(parent, slot, node, box);
    Build(leaves.first(leaves.size() / 2), node, 0);
    Build(leaves.subspan(leaves.size() / 2), node, 1);
}

void BoundsTree::RebuildIfWorthIt() {
    // While at most an eighth of the boxes have changed, searches are not held against the tree,
    // so the count starts over.
    if (disorder <= leafCount / 8 || leafCount == 0) {
        visits = 0;
        return;
    }
    // With 1000 boxes, a rebuild takes more than 125 changes and then more than 60000 counted
    // visits.
    if (visits <= leafCount * kVisitsPerRebuiltBox) return;
    std::vector<Leaf> leaves;
    leaves.reserve(leafCount);
    for (int id = 0; id < std::ssize(places); ++id) {
        // The stored boxes already have their padding, so it is not added again.
        if (places[id].node != kAbsent) leaves.push_back({id, nodes[places[id].node].boxes[places[id].slot]});
    }
    // Drops all nodes but a fresh kTop. The old entries in `places` are overwritten as Build hangs
    // each leaf.
    nodes.assign(1, Node());
    freeNodes.clear();
    Build(leaves, kTop, 0);
    disorder = 0;
}

template <class Reaches>
const std::vector<int>& BoundsTree::Search(Reaches reaches) {
    RebuildIfWorthIt();
    found.clear();
    const Node& top = nodes[kTop];
    // kTop uses slot 0 alone, so its box encloses the whole tree.
    if (leafCount == 0 || !reaches(top.boxes[0])) return found;
    if (IsLeaf(top.children[0])) {
        found.push_back(~top.children[0]);
        return found;
    }
    // Level by level and without a branch on the outcome, so that the processor fetches many nodes at once.
    pending.resize(std::max(pending.size(), nodes.size()));
    pending[0] = top.children[0];
    std::size_t count = 1;
    for (std::size_t next = 0; next < count; ++next) {
        const Node& node = nodes[pending[next]];
        for (int slot = 0; slot < 2; ++slot) {
            const std::int32_t child = node.children[slot];
            const bool reached = reaches(node.boxes[slot]);
            if (reached && IsLeaf(child)) found.push_back(~child);
            // Written in any case, but kept only if `count` moves on; otherwise the next child
            // overwrites it. An inner node is queued at most once and kTop never, so the index
            // stays below nodes.size().
            pending[count] = child;
            count += reached && !IsLeaf(child) ? 1 : 0;
        }
    }
    visits += 2 * count;
    return found;
}

const std::vector<int>& BoundsTree::Find(const Bounds& bounds) {
    const Vec3 extents = bounds.extents + kPadding;
    const Box wanted{bounds.center - extents, bounds.center + extents};
    return Search([&](const Box& box) {
        const Vec3 gap = glm::max(box.min - wanted.max, wanted.min - box.max);
        // The boxes meet if no axis has a gap between them; touching counts.
        return std::max({gap.x, gap.y, gap.z}) <= 0;
    });
}

const std::vector<int>& BoundsTree::Find(const Ray& ray, float maxDistance) {
    constexpr float kLeastSlope = 1e-20f;
    Vec3 inverse = kZero;
    for (int i = 0; i < 3; ++i)
        inverse[i] = 1 / (std::abs(ray.direction[i]) > kLeastSlope ? ray.direction[i] : kLeastSlope);
    return Search([&](const Box& box) {
        const Vec3 low = (box.min - ray.origin) * inverse;
        const Vec3 high = (box.max - ray.origin) * inverse;
        const Vec3 entry = glm::min(low, high);
        const Vec3 exit = glm::max(low, high);
        // The ray is inside on all three axes from the last entry to the first exit. The 0 rules
        // out boxes behind the origin and lets a ray start inside one.
        return std::max({entry.x, entry.y, entry.z, 0.0f}) <= std::min({exit.x, exit.y, exit.z, maxDistance});
    });
}

}  // namespace kv
