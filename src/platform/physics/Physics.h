#pragma once

#include <optional>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/scene/SceneObject.h"

/// Queries see every move, layer change and deactivation made before them, and never find triggers. Overlaps come in
/// the order in which the colliders were enabled, ray hits nearest first. Shapes that only touch count as overlapping.
/// A ray that starts inside a collider does not report that collider.
namespace kv::Physics {

inline constexpr float kGravity = 9.81f;

/// Left out of casts that name no mask.
inline constexpr int kHiddenLayer = 2;
inline constexpr LayerMask kDefaultMask = kAllLayers & ~(LayerMask{1} << kHiddenLayer);
/// Whatever is on the ghost layer collides only with the ground layer and with objects tagged as walls.
inline constexpr int kGroundLayer = 16;
inline constexpr int kGhostLayer = 17;
inline constexpr std::string_view kWallTag = "Wall";

/// A negative half extent counts as 0.
[[nodiscard]] bool CheckBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask mask);
[[nodiscard]] std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask mask);
[[nodiscard]] std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask mask);
/// `a` and `b` are the centres of its two ends.
[[nodiscard]] std::vector<Collider*> OverlapCapsule(Vec3 a, Vec3 b, float radius, LayerMask mask);
[[nodiscard]] bool CheckCapsule(Vec3 a, Vec3 b, float radius, LayerMask mask);

[[nodiscard]] std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask mask = kDefaultMask);
/// One hit for each collider met.
[[nodiscard]] std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask mask = kDefaultMask);
[[nodiscard]] std::optional<RaycastHit> Linecast(Vec3 from, Vec3 to, LayerMask mask = kDefaultMask);

/// The shortest move that takes the first collider out of the second.
struct Penetration {
    Vec3 direction = kUp;
    float depth = 0;
};
/// With the colliders' objects at the given poses, enabled or not. None when they are apart or only touch.
[[nodiscard]] std::optional<Penetration> ComputePenetration(const Collider& a, Vec3 positionA, Quat rotationA,
                                                            const Collider& b, Vec3 positionB, Quat rotationB);

/// How far apart the shapes lie, at the given poses, along the axis that best separates them; negative where they
/// overlap. None when they are over `reach` apart.
[[nodiscard]] std::optional<float> ComputeGap(const Collider& a, Vec3 positionA, Quat rotationA, const Collider& b,
                                              Vec3 positionB, Quat rotationB, float reach);

// Called by the engine.
/// Before the components' physics steps: takes the bodies' objects back from their drawn to their simulated poses.
void BeginStep();
/// Moves the bodies by one step and then tells the listeners.
void Simulate();
/// After a frame's steps: puts the bodies' objects between their last two poses.
void Interpolate();

}  // namespace kv::Physics
