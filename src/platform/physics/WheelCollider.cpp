/*
 * Ties a wheel's settings to its scene data and its enabling to the PhysicsWorld, and turns the
 * state left by the last step into the pose of the visible wheel.
 */
#include "platform/physics/WheelCollider.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Fields.h"

namespace kv {

void FrictionCurve::Describe(Fields& fields) {
    fields("peak", peak);
    fields("sliding", sliding);
}

void WheelCollider::Describe(Fields& fields) {
    fields("radius", radius);
    fields("center", center);
    fields("travel", travel);
    fields("frequency", frequency);
    fields("dampingRatio", dampingRatio);
    fields("forceHeight", forceHeight);
    fields("slipAngle", slipAngle);
    fields("steerShare", steerShare);
    fields("forwardFriction", forwardFriction);
    fields("sidewaysFriction", sidewaysFriction);
}

void WheelCollider::OnEnable() {
    PhysicsWorld::Get().Add(*this);
}

void WheelCollider::OnDisable() {
    PhysicsWorld::Get().Remove(*this);
    // Without this a disabled wheel would go on reporting its last ground and suspension height.
    hit.reset();
    compression = roll = rollSpeed = 0;
}

void WheelCollider::OnReparented() {
    PhysicsWorld::Get().MarkWheelsStale();
}

Quat WheelCollider::BodyRotation() const {
    // The world is settled before bodyObject is read, because OnReparented merely marks the wheels
    // stale. Without a body the object's own rotation serves.
    PhysicsWorld::Get().Settle();
    return bodyObject ? bodyObject->Rotation() : Object().Rotation();
}

Vec3 WheelCollider::WorldPosition() const {
    return Object().TransformPoint(center) + BodyRotation() * kUp * compression;
}

Quat WheelCollider::WorldRotation() const {
    return BodyRotation() * Euler(roll, steerAngle, 0);
}

}  // namespace kv
