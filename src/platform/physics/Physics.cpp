/*
 * Answers overlap, ray and penetration queries. Box and capsule queries go through Collect and
 * rays through RaycastAll; both take rough candidates from the world, test the exact shapes and
 * drop triggers. ComputePenetration and ComputeGap ask nothing of the world: they place two
 * colliders' shapes at the given poses and compare them directly. Input that is not finite is
 * logged and gives an empty result.
 */
#include "platform/physics/Physics.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/ShapePair.h"
#include "platform/physics/ShapeTests.h"

namespace kv::Physics {
namespace {

enum class Wanted { First, All };

bool Accept(bool finite) {
    if (!finite) Log::Error("Refused a physics query that is not finite");
    return finite;
}

template <class Overlaps>
std::vector<Collider*> Collect(const Bounds& bounds, LayerMask mask, Wanted wanted, Overlaps overlaps) {
    std::vector<Collider*> colliders;
    if (!Accept(IsFinite(bounds.center) && IsFinite(bounds.extents))) return colliders;
    // The list belongs to the world and is refilled by its next query, so the colliders are copied
    // out.
    for (const PhysicsWorld::Entry* entry : PhysicsWorld::Get().Find(bounds, mask)) {
        if (!overlaps(entry->shape) || entry->collider->isTrigger) continue;
        colliders.push_back(entry->collider);
        // Enough for the yes or no of the Check functions, which spares them the remaining shape
        // tests.
        if (wanted == Wanted::First) break;
    }
    return colliders;
}

std::vector<Collider*> InBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask mask, Wanted wanted) {
    const Shape box{center, glm::mat3_cast(rotation), glm::max(halfExtents, kZero)};
    return Collect(box.LooseBounds(), mask, wanted,
                   [&](const Shape& shape) { return ShapeTests::Overlap(box, shape); });
}

std::vector<Collider*> InCapsule(Vec3 a, Vec3 b, float radius, LayerMask mask, Wanted wanted) {
    // Half the segment on each axis, plus the radius: ends at heights 0 and 2 with radius 0.5 give
    // a centre at 1 and half a height of 1.5.
    const Bounds bounds{(a + b) * 0.5f, glm::abs(b - a) * 0.5f + radius};
    return Collect(bounds, mask, wanted, [&](const Shape& shape) { return ShapeTests::IsNear(shape, a, b, radius); });
}

}  // namespace

bool CheckBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask mask) {
    return !InBox(center, halfExtents, rotation, mask, Wanted::First).empty();
}

std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask mask) {
    return InBox(center, halfExtents, rotation, mask, Wanted::All);
}

std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask mask) {
    // A sphere is a capsule whose two ends coincide.
    return InCapsule(center, center, radius, mask, Wanted::All);
}

std::vector<Collider*> OverlapCapsule(Vec3 a, Vec3 b, float radius, LayerMask mask) {
    return InCapsule(a, b, radius, mask, Wanted::All);
}

bool CheckCapsule(Vec3 a, Vec3 b, float radius, LayerMask mask) {
    return !InCapsule(a, b, radius, mask, Wanted::First).empty();
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask mask) {
    std::vector<RaycastHit> hits;
    // An infinite distance is allowed; only one that is not a number is refused.
    if (!Accept(IsFinite(ray.origin) && IsFinite(ray.direction) && !std::isnan(maxDistance))) return hits;
    for (const PhysicsWorld::Entry* entry : PhysicsWorld::Get().Find(ray, maxDistance, mask)) {
        const std::optional<ShapeTests::RayEntry> met = ShapeTests::Raycast(entry->shape, ray, maxDistance);
        if (!met || entry->collider->isTrigger) continue;
        hits.push_back({entry->collider, ray.At(met->distance), met->normal, met->distance});
    }
    // Candidates come in the order in which they were enabled, and a stable sort keeps that order
    // between equal distances.
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask mask) {
    // The nearest is known only once every candidate has been tested, as they do not come sorted
    // by distance.
    const std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, mask);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::optional<RaycastHit> Linecast(Vec3 from, Vec3 to, LayerMask mask) {
    // The direction has unit length, so the distance between the points ends the ray at `to`.
    return Raycast({from, Normalized(to - from)}, Distance(from, to), mask);
}

std::optional<Penetration> ComputePenetration(const Collider& a, Vec3 positionA, Quat rotationA, const Collider& b,
                                              Vec3 positionB, Quat rotationB) {
    if (!Accept(IsFinite(positionA) && IsFinite(rotationA) && IsFinite(positionB) && IsFinite(rotationB))) return {};
    const Shape first = a.ShapeAt(positionA, rotationA);
    const Shape second = b.ShapeAt(positionB, rotationB);
    // A cheap test that spares distant pairs the search for an axis.
    if (!ShapeTests::BoxesOverlap(first, second)) return std::nullopt;
    const std::optional<ShapePair::Axis> axis = ShapePair(first, second).Closest();
    // A gap of -0.2 is an overlap and becomes a depth of 0.2; exactly 0 is mere touching and gives
    // none.
    if (!axis || axis->gap >= 0) return std::nullopt;
    return Penetration{axis->normal, -axis->gap};
}

std::optional<float> ComputeGap(const Collider& a, Vec3 positionA, Quat rotationA, const Collider& b, Vec3 positionB,
                                Quat rotationB, float reach) {
    if (!Accept(IsFinite(positionA) && IsFinite(rotationA) && IsFinite(positionB) && IsFinite(rotationB))) return {};
    const Shape first = a.ShapeAt(positionA, rotationA);
    const Shape second = b.ShapeAt(positionB, rotationB);
    Shape reached = first;
    // Grown only for the rough test, which would otherwise turn away pairs that are apart but
    // within reach. With a reach of 0.5, a pair 0.3 apart gets through, and its gap is then
    // measured between the unchanged shapes. A negative reach grows nothing.
    reached.halfSize += std::max(reach, 0.0f);
    if (!ShapeTests::BoxesOverlap(reached, second)) return std::nullopt;
    return ShapePair(first, second).Gap(reach);
}

}  // namespace kv::Physics
