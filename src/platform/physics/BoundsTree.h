#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/math/Geometry.h"

namespace kv {

/// Finds candidates among numbered boxes. Changes are cheap in bulk: a big batch only stretches the tree, which is
/// built anew once searching it has cost about as much as that will.
///
/// Each node holds the boxes of both its children, so that a search reads one cache line a level, and a tree built anew
/// lies in memory in the order that a search walks it.
class BoundsTree {
public:
    struct Change {
        int id = 0;
        Bounds bounds;
    };

    BoundsTree();

    /// Adds or moves each box.
    void Apply(const std::vector<Change>& changes);
    /// Ignores an id that is not there.
    void Remove(int id);

    /// In no particular order, and valid until the next search.
    [[nodiscard]] const std::vector<int>& Find(const Bounds& bounds);
    [[nodiscard]] const std::vector<int>& Find(const Ray& ray, float maxDistance);

private:
    struct Box {
        Vec3 min = kZero;
        Vec3 max = kZero;
        bool operator==(const Box&) const = default;
    };
    /// A child is the index of another node, or a box's id as ~id, which is negative.
    struct alignas(64) Node {
        Box boxes[2];
        std::int32_t children[2] = {};
        std::int32_t parent = 0;
    };
    /// Where a box hangs: the node and which of its two children it is.
    struct Place {
        std::int32_t node = kAbsent;
        std::int32_t slot = 0;
    };
    struct Leaf {
        int id = 0;
        Box box;
    };
    static constexpr std::int32_t kAbsent = -1;
    /// A node that is not part of the tree: its first child is the root.
    static constexpr std::int32_t kTop = 0;

    void Insert(int id, const Box& box);
    void Move(int id, const Box& box);
    /// Shrinks the boxes from `node` up, as far as they change.
    void RefitAbove(std::int32_t node);
    void Hang(std::int32_t node, std::int32_t slot, std::int32_t child, const Box& box);
    [[nodiscard]] std::int32_t NewNode(std::int32_t parent);
    void Build(std::span<Leaf> leaves, std::int32_t parent, std::int32_t slot);
    void RebuildIfWorthIt();
    template <class Reaches>
    const std::vector<int>& Search(Reaches reaches);

    std::vector<Node> nodes;
    std::vector<std::int32_t> freeNodes;
    std::vector<Place> places;  ///< By id.
    std::size_t leafCount = 0;
    std::vector<std::int32_t> pending;
    std::vector<int> found;
    std::size_t disorder = 0;  ///< Changes since the tree was built.
    std::size_t visits = 0;    ///< Nodes searched while it was in disorder.
};

}  // namespace kv
