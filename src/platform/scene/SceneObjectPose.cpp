/*
 * Keeps the local pose as the authority and the world pose as a cache filled on demand. The local
 * setters write `local` and mark the subtree stale; the next read of a world pose rebuilds it from
 * the parent's, which may first rebuild its own. Setting a world pose runs the other way: it goes
 * into the cache as given, and the local pose is derived from it.
 */
#include "platform/scene/SceneObject.h"

namespace kv {

void SceneObject::SetLocalPosition(Vec3 position) {
    local.position = position;
    MarkMoved(*this);
}

void SceneObject::SetLocalRotation(Quat rotation) {
    local.rotation = rotation;
    MarkMoved(*this);
}

void SceneObject::SetLocalScale(Vec3 scale) {
    local.scale = scale;
    MarkMoved(*this);
}

void SceneObject::SetPose(Vec3 position, Quat rotation) {
    // Products of rotations drift from unit length; one that has not keeps its bits.
    constexpr float kDrift = 2e-6f;
    // The dot product is the squared length: 1.00001 is off by 1e-5, more than 2e-6, and gets
    // normalized.
    if (std::abs(glm::dot(rotation, rotation) - 1) > kDrift) rotation = Normalized(rotation);
    const Pose pose{position, rotation, WorldScale()};
    MarkMoved(*this);
    PlaceInWorld(pose);
}

// Leaves `local.scale` alone: `pose.scale` goes only into the cache, and the next rebuild works
// from `local.scale` again.
void SceneObject::PlaceInWorld(const Pose& pose) {
    local.position = parent == nullptr ? pose.position : parent->InverseTransformPoint(pose.position);
    local.rotation = parent == nullptr ? pose.rotation : Normalized(Inverse(parent->Rotation()) * pose.rotation);
    world = pose;
    worldStale = false;
}

void SceneObject::UpdateWorld() const {
    worldStale = false;
    if (parent == nullptr) {
        world = local;
        return;
    }
    const Pose& above = parent->World();
    world = {parent->TransformPoint(local.position), above.rotation * local.rotation, above.scale * local.scale};
}

// Goes on below objects that are already stale, because their components must still hear of this
// move.
void SceneObject::MarkMoved(const SceneObject& mover) {
    worldStale = true;
    for (const auto& component : components) {
        if (component->Has(Hook::Moved) && component->running) component->OnMoved(mover);
    }
    for (SceneObject* child : children) child->MarkMoved(mover);
}

Mat4 SceneObject::LocalToWorld() const {
    const Pose& pose = World();
    return PoseMatrix(pose.position, pose.rotation, pose.scale);
}

Vec3 SceneObject::TransformPoint(Vec3 localPoint) const {
    const Pose& pose = World();
    return pose.position + pose.rotation * (pose.scale * localPoint);
}

// Undoes TransformPoint in reverse order. For an unrotated object at x = 10 with scale 2, world x
// = 14 gives (14 - 10) / 2 = 2. No axis may have scale 0.
Vec3 SceneObject::InverseTransformPoint(Vec3 worldPoint) const {
    const Pose& pose = World();
    return Inverse(pose.rotation) * (worldPoint - pose.position) / pose.scale;
}

void SceneObject::Rotate(Vec3 worldAxis, float degrees) {
    SetRotation(AngleAxis(degrees, worldAxis) * Rotation());
}

void SceneObject::RotateAround(Vec3 worldPoint, Vec3 worldAxis, float degrees) {
    const Quat turn = AngleAxis(degrees, worldAxis);
    SetPose(worldPoint + turn * (Position() - worldPoint), turn * Rotation());
}

void SceneObject::LookAt(Vec3 worldPoint, Vec3 up) {
    const Vec3 direction = Normalized(worldPoint - Position());
    if (direction != kZero) SetRotation(LookRotation(direction, up));
}

}  // namespace kv
