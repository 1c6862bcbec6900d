#pragma once

#include <vector>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace kv {

/// Whether things on these objects' layers bump into each other.
[[nodiscard]] bool LayersCollide(const SceneObject& a, const SceneObject& b);

/// Where a moving body touches something, or would reach it within this step.
struct ContactPoint {
    RigidBody* body = nullptr;
    RigidBody* otherBody = nullptr;  ///< Null for a collider without one.
    Collider* other = nullptr;
    Vec3 position = kZero;  ///< On `other`.
    Vec3 normal = kUp;      ///< Away from `other`.
    float gap = 0;
    float finalGap = 0;  ///< At the end of the step, if nothing held the body back.
    float friction = 0;
};

struct TriggerOverlap {
    Collider* trigger = nullptr;
    RigidBody* body = nullptr;
    Collider* part = nullptr;
};

/// Looks one step ahead, so that nothing is fast enough to pass through a wall.
class ContactFinder {
public:
    /// Contacts are kept up to this gap.
    static constexpr float kMargin = 0.05f;

    /// Once the bodies' velocities for the step are known.
    void Find(PhysicsWorld& world);

    [[nodiscard]] const std::vector<ContactPoint>& Contacts() const { return contacts; }
    [[nodiscard]] const std::vector<TriggerOverlap>& Triggers() const { return triggers; }

private:
    [[nodiscard]] static Bounds Swept(const RigidBody& body, const Shape& placed);
    void PlaceParts(RigidBody& body);
    void AgainstScenery(RigidBody& body, const PhysicsWorld::Entries& scenery);
    void AgainstBody(RigidBody& body, RigidBody& other, const Bounds& otherSwept);
    void Meet(RigidBody& body, const RigidBody::Part& part, RigidBody* otherBody, Collider& other, const Shape& shape);
    /// If the shapes overlap, and it is the first of its trigger and body.
    void NoteTrigger(const TriggerOverlap& overlap, const Shape& a, const Shape& b);

    std::vector<ContactPoint> contacts;
    std::vector<TriggerOverlap> triggers;
    std::vector<Bounds> sweptBodies;
    std::vector<const RigidBody*> placedBodies;
};

}  // namespace kv
