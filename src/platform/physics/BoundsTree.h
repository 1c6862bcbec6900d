#pragma once

#include <memory>
#include <vector>

#include "platform/math/Geometry.h"

struct btDbvt;
struct btDbvtNode;

namespace kv {

/// Finds candidates among numbered boxes. Changes are cheap in bulk: a big batch only stretches the tree, which is
/// built anew once searching it has cost about as much as that will.
class BoundsTree {
public:
    struct Change {
        int id = 0;
        Bounds bounds;
    };

    BoundsTree();
    ~BoundsTree();

    /// Adds or moves each box.
    void Apply(const std::vector<Change>& changes);
    /// Ignores an id that is not there.
    void Remove(int id);

    /// In no particular order, and valid until the next search.
    [[nodiscard]] const std::vector<int>& Find(const Bounds& bounds);
    [[nodiscard]] const std::vector<int>& Find(const Ray& ray, float maxDistance);

private:
    template <class Reaches>
    const std::vector<int>& Search(Reaches reaches);
    void RebuildIfWorthIt();

    std::unique_ptr<btDbvt> tree;
    std::vector<btDbvtNode*> leaves;  ///< By id.
    std::vector<const btDbvtNode*> pending;
    std::vector<int> found;
    std::size_t disorder = 0;  ///< Changes since the tree was built.
    std::size_t visits = 0;    ///< Nodes searched while it was in disorder.
};

}  // namespace kv
