/*
 * Answers what a brick touches, overlaps or carries by asking the physics engine about each of its
 * colliders in turn. Box colliders are probed directly with a resized and shifted box. Other
 * colliders first collect candidates by their world bounds, and a gap or penetration test then
 * discards the false ones. Queries change layers for their duration, so they must not run while
 * something else relies on those layers.
 */
#include "model/BoundBox.h"

#include <algorithm>

#include "model/PieceObject.h"
#include "platform/physics/Physics.h"

namespace kv {
namespace {

using Colliders = BoundBox::Colliders;

const BoxCollider* AsBox(const Collider& collider) {
    return dynamic_cast<const BoxCollider*>(&collider);
}

Colliders OverlapBox(const BoxCollider& box, LayerMask mask, float offset, Vec3 move) {
    SceneObject& object = box.Object();
    // Takes the object out of the query until the function returns; otherwise the box would find
    // itself.
    const ScopedLayer hidden(object, Layer::Ignore);
    // The offset applies to half extents: a box of size 2 with offset -0.02 is probed with 0.98,
    // so a neighbour that merely touches it is not found.
    return Physics::OverlapBox(object.TransformPoint(box.Center()) + move, box.Size() * 0.5f + offset,
                               object.Rotation(), mask);
}

Colliders OverlapBounds(const Collider& collider, LayerMask mask, float offset, Vec3 move = kZero) {
    const ScopedLayer hidden(collider.Object(), Layer::Ignore);
    const Bounds bounds = collider.WorldBounds();
    return Physics::OverlapBox(bounds.center + move, bounds.extents + offset, kNoRotation, mask);
}

/// How `other` would get out of `collider`, were that displaced by `move`.
std::optional<Physics::Penetration> Penetration(const Collider& other, const Collider& collider, Vec3 move = kZero) {
    return Physics::ComputePenetration(other, other.Object().Position(), other.Object().Rotation(), collider,
                                       collider.Object().Position() + move, collider.Object().Rotation());
}

/// What lies within `offset` of the collider: a negative offset asks for that much overlap, a positive one also finds
/// what stands that far off.
Colliders OverlapMesh(const Collider& collider, LayerMask mask, float offset) {
    // A negative offset must not shrink this first search, which only gathers candidates. The gap
    // test decides: at offset -0.02 a gap of -0.05 stays and one of -0.01 goes.
    Colliders found = OverlapBounds(collider, mask, std::max(offset, 0.0f));
    std::erase_if(found, [&](const Collider* other) {
        const SceneObject& mine = collider.Object();
        const SceneObject& theirs = other->Object();
        const auto gap = Physics::ComputeGap(*other, theirs.Position(), theirs.Rotation(), collider, mine.Position(),
                                             mine.Rotation(), offset);
        return !gap || *gap > offset;
    });
    return found;
}

/// What lies against the collider on the side of `direction`, which is up or down.
Colliders OverlapTopOrBottom(const Collider& collider, LayerMask mask, Vec3 direction) {
    constexpr float kInset = -0.1f;  // Keeps what stands beside a box out of its probe.
    constexpr float kBoxShift = 0.11f;
    constexpr float kReach = 0.01f;
    // For a half extent of 1 the probe's is 0.9, shifted by 0.11. It therefore reaches 1.01, just
    // past the face on the chosen side, but only 0.9 to the sides.
    if (const BoxCollider* box = AsBox(collider)) return OverlapBox(*box, mask, kInset, direction * kBoxShift);

    constexpr float kStraight = 0.9f;
    constexpr float kSlanted = 0.25f;
    constexpr float kSlantedDepth = 0.009f;
    // Shifted twice as far as the exact test below, so that the candidates include whatever that
    // test could accept.
    Colliders found = OverlapBounds(collider, mask, 0, direction * (2 * kReach));
    std::erase_if(found, [&](const Collider* other) {
        const auto penetration = Penetration(*other, collider, direction * kReach);
        if (!penetration) return true;
        const float along = Dot(penetration->direction, direction);
        // The direction is the way the other collider would be pushed out. Nearly straight along
        // the asked side (above 0.9) is enough by itself; a slanted one, from 0.25, also needs a
        // depth of 0.009. So 0.5 with depth 0.005 is dropped, as is anything pushed out sideways.
        return along <= kStraight && (along < kSlanted || penetration->depth < kSlantedDepth);
    });
    return found;
}

// Keeps the order of the colliders and does not merge duplicates.
Colliders Concatenate(const Colliders& colliders, auto query) {
    Colliders all;
    for (const Collider* collider : colliders) {
        const Colliders found = query(*collider);
        all.insert(all.end(), found.begin(), found.end());
    }
    return all;
}

}  // namespace

BoundBox::BoundBox(const SceneObject& brick) : colliders(brick.GetAll<Collider>()) {}

Colliders BoundBox::Overlap(const Collider& collider, LayerMask mask, float offset, Vec3 move) {
    const BoxCollider* box = AsBox(collider);
    return box != nullptr ? OverlapBox(*box, mask, offset, move) : OverlapMesh(collider, mask, offset);
}

bool BoundBox::CheckOverlap(LayerMask mask, float offset) const {
    return FirstOverlapPair(mask, offset).has_value();
}

Colliders BoundBox::Overlap(LayerMask mask, float offset) const {
    return Concatenate(colliders, [&](const Collider& collider) { return Overlap(collider, mask, offset); });
}

std::optional<ColliderPair> BoundBox::FirstOverlapPair(LayerMask mask, float offset) const {
    // Stops at the first collider that overlaps, so the pair depends on collider order and is not
    // the deepest overlap.
    for (Collider* collider : colliders) {
        if (const Colliders found = Overlap(*collider, mask, offset); !found.empty()) return {{collider, found[0]}};
    }
    return std::nullopt;
}

Colliders BoundBox::FindLarger(LayerMask mask, float offset, Vec3 move) const {
    return Concatenate(colliders, [&](const Collider& collider) {
        const Colliders found = Overlap(collider, mask, offset, move);
        // The fallback is for colliders that are not boxes. It may return things that are near the
        // bounds but do not touch the shape.
        return found.empty() && AsBox(collider) == nullptr ? OverlapBounds(collider, mask, offset) : found;
    });
}

Colliders BoundBox::OverlapTop(LayerMask mask) const {
    return Concatenate(colliders, [&](const Collider& collider) { return OverlapTopOrBottom(collider, mask, kUp); });
}

bool BoundBox::CheckOverlapBot(LayerMask mask) const {
    return std::ranges::any_of(
        colliders, [&](const Collider* collider) { return !OverlapTopOrBottom(*collider, mask, kDown).empty(); });
}

bool BoundBox::HasOverlapWith(const PieceObject& other, float offset) const {
    // Moves the other brick to a layer of its own for this call, so that the mask singles it out.
    // Anything else on that layer would be found as well.
    const ScopedLayer singledOut(other.Object(), Layer::Pushed);
    return !FindLarger(Mask::Of(Layer::Pushed), offset).empty();
}

std::vector<Vec3> BoundBox::RaycastPoint(const Ray& ray, float maxDistance) const {
    std::vector<Vec3> points;
    for (Collider* collider : colliders) {
        // The points come in collider order, not by distance along the ray.
        if (const auto hit = collider->Raycast(ray, maxDistance)) points.push_back(hit->point);
    }
    return points;
}

}  // namespace kv
