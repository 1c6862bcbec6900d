#pragma once

#include <memory>
#include <optional>

#include "platform/physics/Shape.h"
#include "platform/scene/Component.h"

namespace kv {

class Collider;
class RigidBody;

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point = kZero;
    Vec3 normal = kUp;
    float distance = 0;
};

/// A solid that queries find and bodies bump into while it is enabled on an active object. It follows its object's
/// pose and scale; its layer and tag are its object's. A wheel collider is not one of these.
///
/// Authored: "isTrigger": false, "friction": 0.3.
class Collider : public Component {
public:
    /// Before the game's components, so that their first callbacks can already query it.
    static constexpr int kOrder = -900;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved(const SceneObject& mover) override;
    void OnReparented() override;

    [[nodiscard]] Bounds WorldBounds() const { return WorldShape().WorldBounds(); }
    /// Against this collider alone, whatever its layer. A disabled one is never hit.
    [[nodiscard]] std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance);
    /// The body that this is a part of, if any.
    [[nodiscard]] RigidBody* Body() const;

    [[nodiscard]] Shape WorldShape() const;
    /// As it would stand if its object had that pose.
    [[nodiscard]] Shape ShapeAt(Vec3 position, Quat rotation) const;

    bool isTrigger = false;  ///< Only reports the bodies that enter and leave it; queries do not find it.
    float friction = 0.3f;   ///< Two colliders rub with the lower of their values.

protected:
    /// In the object's space once that has been scaled by `scale`; none while there is nothing to collide with.
    [[nodiscard]] virtual std::optional<Shape> ScaledShape(Vec3 scale) const = 0;
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    static constexpr int kUnlisted = -1;

    int proxy = kUnlisted;  ///< Its place in the world's list.
};

/// Authored: "center": [0, 0, 0], "size": [1, 1, 1].
class BoxCollider final : public Collider {
public:
    BoxCollider() = default;
    explicit BoxCollider(Vec3 size, Vec3 center = kZero);

    void Describe(Fields& fields) override;

    /// Both in the object's space.
    [[nodiscard]] Vec3 Center() const { return center; }
    [[nodiscard]] Vec3 Size() const { return size; }
    void SetCenter(Vec3 value);
    void SetSize(Vec3 value);

private:
    [[nodiscard]] std::optional<Shape> ScaledShape(Vec3 scale) const override;

    Vec3 center = kZero;
    Vec3 size = kOne;
};

/// Authored: "points": [[x, y, z], ...] in the object's space. Code passes a shared ConvexHull::Of(points) instead.
class ConvexCollider final : public Collider {
public:
    ConvexCollider() = default;
    explicit ConvexCollider(std::shared_ptr<const ConvexHull> hull) : hull(std::move(hull)) {}

    void Describe(Fields& fields) override;

    [[nodiscard]] const std::shared_ptr<const ConvexHull>& Hull() const { return hull; }
    void SetHull(std::shared_ptr<const ConvexHull> value);

private:
    [[nodiscard]] std::optional<Shape> ScaledShape(Vec3 scale) const override;

    std::shared_ptr<const ConvexHull> hull;
    mutable std::shared_ptr<const ConvexHull> scaledHull;
    mutable Vec3 scaledBy = kOne;
};

}  // namespace kv
