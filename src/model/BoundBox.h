#pragma once

#include <optional>
#include <vector>

#include "model/Bricks.h"
#include "platform/math/Geometry.h"
#include "platform/scene/SceneObject.h"

namespace kv {

class Collider;

/// Two colliders that overlap: one of the brick or model that was asked, and one of something else.
struct ColliderPair {
    Collider* own;
    Collider* other;
};

/// A brick's overlap tester. It never finds colliders of the brick's own object. `offset` is added to every half
/// extent, and `move` displaces a box collider for the test. A collider found through two of the brick's is listed
/// twice.
class BoundBox {
public:
    using Colliders = std::vector<Collider*>;

    /// The usual offset: faces that touch, or cut into each other by no more than this, do not overlap.
    static constexpr float kTolerance = -0.02f;

    BoundBox() = default;
    /// Takes the solid colliders of the brick's own object.
    explicit BoundBox(const SceneObject& brick);

    [[nodiscard]] const Colliders& cols() const { return colliders; }

    [[nodiscard]] bool CheckOverlap(LayerMask mask, float offset = kTolerance) const;
    [[nodiscard]] Colliders Overlap(LayerMask mask, float offset = kTolerance) const;
    [[nodiscard]] std::optional<ColliderPair> FirstOverlapPair(LayerMask mask, float offset = kTolerance) const;
    /// Like Overlap, but a mesh collider that penetrates nothing finds what is near its bounds.
    [[nodiscard]] Colliders FindLarger(LayerMask mask, float offset, Vec3 move = kZero) const;
    /// What rests on the brick.
    [[nodiscard]] Colliders OverlapTop(LayerMask mask) const;
    /// Something lies right under the brick.
    [[nodiscard]] bool CheckOverlapBot(LayerMask mask) const;
    /// FindLarger would find `other`.
    [[nodiscard]] bool HasOverlapWith(const PieceObject& other, float offset) const;
    /// Where the ray enters each collider that it hits.
    [[nodiscard]] std::vector<Vec3> RaycastPoint(const Ray& ray, float maxDistance) const;

    /// The same test for one collider of anything.
    [[nodiscard]] static Colliders Overlap(const Collider& collider, LayerMask mask, float offset, Vec3 move = kZero);

private:
    Colliders colliders;
};

}  // namespace kv
