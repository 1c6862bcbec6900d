#include "platform/physics/BoundsTree.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <algorithm>
#include <numeric>

#include "platform/physics/BulletMath.h"

namespace kv {
namespace {

/// Covers the rounding of the tests on the tree's boxes, far from the origin too.
constexpr float kPadding = 0.001f;
/// Up to this many moved boxes are reinserted one by one.
constexpr std::size_t kSmallBatch = 64;
/// Building the tree costs about as much as this many node visits for each box.
constexpr std::size_t kVisitsPerRebuiltBox = 60;
/// Bullet pairs up groups of this size by brute force.
constexpr int kBruteForceGroup = 4;

btDbvtVolume VolumeOf(const Bounds& bounds) {
    return btDbvtVolume::FromCE(ToBullet(bounds.center), ToBullet(bounds.extents + kPadding));
}

void RefitAbove(const btDbvtNode& leaf) {
    for (btDbvtNode* node = leaf.parent; node != nullptr; node = node->parent) {
        const btDbvtVolume before = node->volume;
        Merge(node->childs[0]->volume, node->childs[1]->volume, node->volume);
        if (!NotEqual(before, node->volume)) return;
    }
}

/// A step that visits every index once and far from the last: boxes inserted row by row would make a lopsided tree.
std::size_t ScatteringStride(std::size_t count) {
    std::size_t stride = count * 5 / 8 + 1;
    while (std::gcd(stride, count) != 1) ++stride;
    return stride;
}

}  // namespace

BoundsTree::BoundsTree() : tree(std::make_unique<btDbvt>()) {}
BoundsTree::~BoundsTree() = default;

void BoundsTree::Apply(const std::vector<Change>& changes) {
    std::vector<const Change*> added;
    for (const Change& change : changes) {
        if (change.id >= std::ssize(leaves)) leaves.resize(change.id + 1);
        btDbvtNode* leaf = leaves[change.id];
        btDbvtVolume volume = VolumeOf(change.bounds);
        if (leaf == nullptr) {
            added.push_back(&change);
        } else if (changes.size() <= kSmallBatch) {
            tree->update(leaf, volume);
        } else {
            leaf->volume = volume;
            RefitAbove(*leaf);
        }
    }
    const std::size_t stride = added.empty() ? 0 : ScatteringStride(added.size());
    for (std::size_t i = 0; i < added.size(); ++i) {
        const Change& change = *added[i * stride % added.size()];
        leaves[change.id] = tree->insert(VolumeOf(change.bounds), nullptr);
        leaves[change.id]->dataAsInt = change.id;
    }
    // Moving the same few boxes about does not wear the tree out.
    disorder += changes.size() <= kSmallBatch ? added.size() : changes.size();
}

void BoundsTree::Remove(int id) {
    if (id >= std::ssize(leaves) || leaves[id] == nullptr) return;
    tree->remove(leaves[id]);
    leaves[id] = nullptr;
}

void BoundsTree::RebuildIfWorthIt() {
    const auto count = static_cast<std::size_t>(tree->m_leaves);
    if (disorder <= count / 8) {
        visits = 0;
    } else if (visits > count * kVisitsPerRebuiltBox) {
        tree->optimizeTopDown(kBruteForceGroup);
        disorder = 0;
    }
}

template <class Reaches>
const std::vector<int>& BoundsTree::Search(Reaches reaches) {
    RebuildIfWorthIt();
    found.clear();
    if (tree->empty() || !reaches(tree->m_root->volume)) return found;
    // Level by level and without a branch on the outcome, so that the processor fetches many nodes at once.
    pending.resize(std::max<std::size_t>(pending.size(), 2 * tree->m_leaves));
    pending[0] = tree->m_root;
    std::size_t count = 1;
    for (std::size_t next = 0; next < count; ++next) {
        const btDbvtNode& node = *pending[next];
        if (node.isleaf()) {
            found.push_back(node.dataAsInt);
            continue;
        }
        for (const btDbvtNode* child : node.childs) {
            pending[count] = child;
            count += reaches(child->volume) ? 1 : 0;
        }
    }
    visits += 2 * count;
    return found;
}

const std::vector<int>& BoundsTree::Find(const Bounds& bounds) {
    const btDbvtVolume wanted = VolumeOf(bounds);
    return Search([&](const btDbvtVolume& volume) {
        const Vec3 gap = glm::max(FromBullet(volume.Mins() - wanted.Maxs()), FromBullet(wanted.Mins() - volume.Maxs()));
        return std::max({gap.x, gap.y, gap.z}) <= 0;
    });
}

const std::vector<int>& BoundsTree::Find(const Ray& ray, float maxDistance) {
    constexpr float kLeastSlope = 1e-20f;
    Vec3 inverse = kZero;
    for (int i = 0; i < 3; ++i)
        inverse[i] = 1 / (std::abs(ray.direction[i]) > kLeastSlope ? ray.direction[i] : kLeastSlope);
    return Search([&](const btDbvtVolume& volume) {
        const Vec3 low = (FromBullet(volume.Mins()) - ray.origin) * inverse;
        const Vec3 high = (FromBullet(volume.Maxs()) - ray.origin) * inverse;
        const Vec3 entry = glm::min(low, high);
        const Vec3 exit = glm::max(low, high);
        return std::max({entry.x, entry.y, entry.z, 0.0f}) <= std::min({exit.x, exit.y, exit.z, maxDistance});
    });
}

}  // namespace kv
