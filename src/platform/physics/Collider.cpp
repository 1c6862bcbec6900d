/*
 * Links colliders to PhysicsWorld and works out their shapes. Enabling lists a collider there and
 * disabling takes it off; in between, moves are noted and changes of shape mark it stale. A world
 * shape starts from the ScaledShape of the concrete class, already scaled, and is then turned and
 * moved to the pose.
 */
#include "platform/physics/Collider.h"

#include "platform/core/Log.h"
#include "platform/physics/ConvexHull.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/ShapeTests.h"
#include "platform/scene/Fields.h"

namespace kv {

void Collider::Describe(Fields& fields) {
    fields("isTrigger", isTrigger);
    fields("friction", friction);
}

void Collider::OnEnable() {
    PhysicsWorld::Get().Add(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Get().Remove(*this);
}

void Collider::OnMoved(const SceneObject& /*mover*/) {
    PhysicsWorld::Get().NoteMove(*this);
}

void Collider::OnReparented() {
    ShapeChanged();
}

void Collider::ShapeChanged() {
    // The setters also run while the collider is unlisted, as in BoxCollider's constructor, and
    // then the world has nothing to update.
    if (proxy != kUnlisted) PhysicsWorld::Get().MarkStale(*this);
}

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) {
    if (!IsRunning()) return std::nullopt;
    const std::optional<ShapeTests::RayEntry> entry = ShapeTests::Raycast(WorldShape(), ray, maxDistance);
    if (!entry) return std::nullopt;
    return RaycastHit{this, ray.At(entry->distance), entry->normal, entry->distance};
}

RigidBody* Collider::Body() const {
    return PhysicsWorld::Get().BodyOf(*this);
}

Shape Collider::WorldShape() const {
    return ShapeAt(Object().Position(), Object().Rotation());
}

Shape Collider::ShapeAt(Vec3 position, Quat rotation) const {
    // With nothing to collide with, a default Shape takes the place of the missing one.
    return ScaledShape(Object().WorldScale()).value_or(Shape()).Transformed(position, glm::mat3_cast(rotation));
}

BoxCollider::BoxCollider(Vec3 size, Vec3 center) {
    SetSize(size);
    SetCenter(center);
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("center", center);
    fields("size", size);
}

void BoxCollider::SetCenter(Vec3 value) {
    // Returns before the assignment, so the old centre stays in force.
    if (!IsFinite(value)) return Log::Error("Refused a box collider's centre that is not finite");
    center = value;
    ShapeChanged();
}

void BoxCollider::SetSize(Vec3 value) {
    if (!IsFinite(value)) return Log::Error("Refused a box collider's size that is not finite");
    size = value;
    ShapeChanged();
}

std::optional<Shape> BoxCollider::ScaledShape(Vec3 scale) const {
    // A mirroring scale must not give a negative half size: size 2 scaled by -3 gives 3.
    return Shape{center * scale, Mat3(1), glm::abs(size * scale) * 0.5f};
}

void ConvexCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    const std::optional<DataNode> points = fields.Take("points");
    if (!points) return;
    hull = ConvexHull::Of(Fields::Read<std::vector<Vec3>>(*points));
    if (!hull) points->Fail("the points enclose nothing");
}

void ConvexCollider::SetHull(std::shared_ptr<const ConvexHull> value) {
    hull = std::move(value);
    // The cached hull came from the old one and would otherwise be used for as long as the scale
    // stayed the same.
    scaledHull = nullptr;
    ShapeChanged();
}

std::optional<Shape> ConvexCollider::ScaledShape(Vec3 scale) const {
    if (!hull) return std::nullopt;
    if (!scaledHull || scaledBy != scale) {
        // At scale one the shared hull itself serves, without a copy.
        scaledHull = scale == kOne ? hull : hull->Scaled(scale);
        scaledBy = scale;
    }
    const Bounds& bounds = scaledHull->LocalBounds();
    // The shape only borrows the hull, which scaledHull holds until the scale changes or SetHull
    // is called.
    return Shape{bounds.center, Mat3(1), bounds.extents, scaledHull.get()};
}

}  // namespace kv
