/*
 * Carries a body through a physics step and shows it between steps. Forces, torques and shifts add
 * up until ApplyForces turns the first two into velocities and Advance moves the pose. Advance
 * relies on the centre that ApplyForces has put into the motion, and both use what MeasureParts
 * worked out. The simulated pose is kept apart from the object's own, so AdoptTeleport has to
 * bring in outside changes before it is used.
 */
#include "platform/physics/RigidBody.h"

#include <algorithm>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/ConvexHull.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Fields.h"

namespace kv {
namespace {

/// Keeps the inertia of a body as thin as a line invertible.
constexpr float kLeastInertia = 1e-5f;
// Lets a flat box, whose volume is 0, still weigh in and make its body solid.
constexpr float kLeastVolume = 1e-6f;
constexpr float kMaxSpeed = 500;

bool Accept(bool sound, std::string_view what) {
    if (!sound) Log::Error("Refused a rigid body's {} that is not finite or out of range", what);
    return sound;
}

float VolumeOf(const Shape& shape) {
    const Vec3 size = shape.halfSize * 2.0f;
    return std::max(shape.hull != nullptr ? shape.hull->Volume() : size.x * size.y * size.z, kLeastVolume);
}

Vec3 CentroidOf(const Shape& shape) {
    return shape.hull != nullptr ? shape.center + shape.axes * shape.hull->Centroid() : shape.center;
}

/// About `pivot`, for a mass of 1. A hull is spread like the box around it.
Mat3 InertiaOf(const Shape& shape, Vec3 pivot) {
    const Vec3 arm = CentroidOf(shape) - pivot;
    Mat3 spread = glm::outerProduct(arm, arm);
    for (int i = 0; i < 3; ++i) {
        const Vec3 half = shape.axes[i] * shape.halfSize[i];
        spread += glm::outerProduct(half, half) / 3.0f;
    }
    // For a cube of side 1 about its centre the spread is 0.25 / 3 = 0.083 on each axis, so the
    // diagonal becomes 0.25 - 0.083 = 0.167.
    return Mat3(spread[0][0] + spread[1][1] + spread[2][2]) - spread;
}

Mat3 Diagonal(Vec3 values) {
    return {kRight * values.x, kUp * values.y, kForward * values.z};
}

Vec3 Limited(Vec3 v, float maxLength) {
    const float length = Length(v);
    return length <= maxLength ? v : v * (maxLength / length);
}

}  // namespace

void RigidBody::Describe(Fields& fields) {
    float wantedMass = mass;
    fields("mass", wantedMass);
    SetMass(wantedMass);
    fields("drag", drag);
    fields("airDrag", airDrag);
    fields("angularDrag", angularDrag);
    fields("kinematic", kinematic);
    fields("frozen", frozen);
    fields("centerOfMass", chosenCenter);
}

void RigidBody::OnEnable() {
    teleported = true;
    partsStale = true;
    PhysicsWorld::Get().Add(*this);
}

void RigidBody::OnDisable() {
    PhysicsWorld::Get().Remove(*this);
}

// Only moves from outside count as teleports; ShowPose raises `showing` around its own.
void RigidBody::OnMoved(const SceneObject& /*mover*/) {
    if (!showing) teleported = true;
}

void RigidBody::SetMass(float value) {
    if (Accept(std::isfinite(value) && value > 0, "mass")) mass = value;
}

void RigidBody::SetDrag(float linear, float angular) {
    if (!Accept(std::isfinite(linear + angular) && linear >= 0 && angular >= 0, "drag")) return;
    drag = linear;
    angularDrag = angular;
}

Vec3 RigidBody::CenterOfMass() {
    PhysicsWorld::Get().Settle();
    return chosenCenter.value_or(localCenter);
}

void RigidBody::SetCenterOfMass(Vec3 local) {
    if (!Accept(IsFinite(local), "centre of mass")) return;
    chosenCenter = local;
    // The inertia is taken about the centre, so it has to be measured again.
    partsStale = true;
}

Vec3 RigidBody::WorldCenterOfMass() {
    return Object().Position() + Object().Rotation() * CenterOfMass();
}

void RigidBody::SetVelocity(Vec3 value) {
    if (Accept(IsFinite(value), "velocity")) motion.velocity = value;
}

void RigidBody::SetAngularVelocity(Vec3 value) {
    if (Accept(IsFinite(value), "angular velocity")) motion.spin = value;
}

Vec3 RigidBody::Position() const {
    return teleported ? Object().Position() : pose.position;
}

Quat RigidBody::Rotation() const {
    return teleported ? Object().Rotation() : pose.rotation;
}

void RigidBody::Shift(Vec3 offset) {
    if (Accept(IsFinite(offset), "shift")) shift += offset;
}

void RigidBody::MoveRotation(Quat rotation) {
    if (!Accept(IsFinite(rotation), "rotation")) return;
    // Adopted first, or a pending teleport would later overwrite this rotation with the object's.
    AdoptTeleport();
    pose.rotation = Normalized(rotation);
}

void RigidBody::AddForce(Vec3 value) {
    if (Accept(IsFinite(value), "force")) force += value;
}

void RigidBody::AddTorque(Vec3 value) {
    if (Accept(IsFinite(value), "torque")) torque += value;
}

// Places the colliders in the body's frame and weighs the solid ones by volume; triggers only
// widen the box. Volumes of 1 at x = 0 and 3 at x = 4 put the centre at 12 / 4 = 3, unless one was
// chosen.
void RigidBody::MeasureParts() {
    partsStale = false;
    const Quat toBody = Inverse(Object().Rotation());
    std::optional<Bounds> around;
    float volume = 0;
    Vec3 moment = kZero;
    for (Part& part : parts) {
        const SceneObject& owner = part.collider->Object();
        part.local =
            part.collider->ShapeAt(toBody * (owner.Position() - Object().Position()), toBody * owner.Rotation());
        if (!around) around = part.local.LooseBounds();
        around->Encapsulate(part.local.LooseBounds());
        if (part.collider->isTrigger) continue;
        volume += VolumeOf(part.local);
        moment += CentroidOf(part.local) * VolumeOf(part.local);
    }
    solid = volume > 0;
    localBox = around ? Shape{around->center, Mat3(1), around->extents} : Shape();
    // The inertia is taken about this centre, hence the second pass over the parts.
    localCenter = chosenCenter.value_or(solid ? moment / volume : kZero);

    unitInertia = Mat3(kLeastInertia);
    for (const Part& part : parts) {
        if (!part.collider->isTrigger)
            unitInertia += InertiaOf(part.local, localCenter) * (VolumeOf(part.local) / volume);
    }
}

// Takes over a pose set from outside. One that is not finite is refused, and the object goes back
// to the last simulated pose.
void RigidBody::AdoptTeleport() {
    if (!teleported) return;
    teleported = false;
    interpolated = false;
    if (Accept(IsFinite(Object().Position()) && IsFinite(Object().Rotation()), "pose")) {
        pose = {Object().Position(), Object().Rotation()};
    } else {
        Object().SetPose(pose.position, pose.rotation);
    }
    // Otherwise interpolation would sweep the object across the jump.
    previous = pose;
}

void RigidBody::ShowPose(const Pose& shown) {
    showing = true;
    Object().SetPose(shown.position, shown.rotation);
    showing = false;
}

// Puts the object back where the simulation has it, and keeps that pose as the start of the next
// interpolation.
void RigidBody::ShowSimulatedPose() {
    AdoptTeleport();
    if (std::exchange(interpolated, false)) ShowPose(pose);
    previous = pose;
}

void RigidBody::ShowInterpolatedPose(float fraction) {
    AdoptTeleport();
    if (!IsDynamic()) return;
    ShowPose({Lerp(previous.position, pose.position, fraction), Lerp(previous.rotation, pose.rotation, fraction)});
    interpolated = true;
}

// The shift binds tighter than the `&`. From RotationX, 8, a `frozen` of 16 gives {1, 0, 1}.
Vec3 RigidBody::FreeAxes(int firstFlag) const {
    return {(frozen & firstFlag) == 0, (frozen & firstFlag << 1) == 0, (frozen & firstFlag << 2) == 0};
}

void RigidBody::ApplyForces() {
    AdoptTeleport();
    // Taken even by a body that cannot move, or old pushes would act all at once when it becomes
    // dynamic.
    const Vec3 pushed = std::exchange(force, kZero);
    const Vec3 twisted = std::exchange(torque, kZero);
    motion.center = pose.position + pose.rotation * localCenter;
    if (!IsDynamic()) {
        motion = {motion.center};
        return;
    }

    // Inverting only the free axes' share of the inertia keeps a frozen axis from taking up any of a torque.
    const Vec3 slides = FreeAxes(Freeze::PositionX);
    const Mat3 turns = Diagonal(FreeAxes(Freeze::RotationX));
    const Mat3 axes = glm::mat3_cast(pose.rotation);
    const Mat3 inertia = turns * axes * unitInertia * glm::transpose(axes) * turns;
    // A frozen axis has only zeros in the inertia. Mat3(1) - turns puts a 1 on its diagonal so
    // that the matrix can be inverted, and the outer factors clear it again.
    motion.inverseInertia = turns * glm::inverse(inertia + Mat3(1) - turns) * turns / mass;
    motion.inverseMass = slides / mass;

    const Vec3 velocity = motion.velocity + (pushed / mass + kDown * Physics::kGravity) * Time::kStep;
    const Vec3 spin = motion.spin + motion.inverseInertia * twisted * Time::kStep;
    const float wholeDrag = drag + airDrag * Length(velocity);
    // The max keeps strong drag from turning the velocity round.
    motion.velocity = Limited(slides * velocity * std::max(0.0f, 1 - wholeDrag * Time::kStep), kMaxSpeed);
    motion.spin = Limited(turns * spin * std::max(0.0f, 1 - angularDrag * Time::kStep), kMaxSpin);
}

void RigidBody::Advance() {
    const Vec3 shifted = std::exchange(shift, kZero);
    if (!IsDynamic()) return;
    motion.spin = Limited(motion.spin, kMaxSpin);
    // Half the spin times the rotation is the quaternion's rate of change. The sum is no longer of
    // length 1, hence Normalized.
    const Quat turned = Normalized(pose.rotation + Quat(0, motion.spin * (Time::kStep / 2)) * pose.rotation);
    const Vec3 center = motion.center + motion.velocity * Time::kStep + shifted;
    if (Accept(IsFinite(center) && IsFinite(motion.spin), "motion")) {
        // The body turns about its centre of mass, so the object's position follows from the new
        // centre.
        pose = {center - turned * localCenter, turned};
    } else {
        // The last good pose stays and the body stops.
        motion = {};
    }
    ShowPose(pose);
}

}  // namespace kv
