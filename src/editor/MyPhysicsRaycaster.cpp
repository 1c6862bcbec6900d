/*
 * Casts a ray from the event camera through a screen position and turns the colliders it hits into
 * raycast results. The hits are sorted and appended after whatever the list already holds. The ray
 * stays in process-wide state, where LastRay finds it until another cast or SetLastRay replaces
 * it.
 */
#include "editor/MyPhysicsRaycaster.h"

#include "platform/core/ProcessState.h"
#include "platform/core/SafeSort.h"
#include "platform/gui/events/PointerEvent.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/Fields.h"

namespace kv {
namespace {

constexpr float kLevelTolerance = 0.1f;  ///< Hits nearer to each other than this count as level.
constexpr float kSkyDistance = 10;       ///< Reported when nothing is hit.
constexpr int kDepthWithoutCamera = 0xffffff;

ProcessState<Ray> lastRay;

}  // namespace

Ray MyPhysicsRaycaster::LastRay() {
    return *lastRay;
}

void MyPhysicsRaycaster::SetLastRay(const Ray& ray) {
    *lastRay = ray;
}

void MyPhysicsRaycaster::Describe(Fields& fields) {
    std::optional<std::vector<int>> layers;
    fields("layers", layers);
    // Without the field the mask keeps its value; an empty list would set it to 0, which matches
    // no layer.
    if (!layers) return;
    eventMask = 0;
    // Layers 0 and 3 give 1 | 8 = 9.
    for (const int layer : *layers) eventMask |= LayerMask{1} << layer;
}

Camera* MyPhysicsRaycaster::EventCamera() const {
    Camera* own = Object().Get<Camera>();
    return own ? own : Camera::Main();
}

LayerMask MyPhysicsRaycaster::FinalEventMask() const {
    const Camera* camera = EventCamera();
    // With a camera, a layer counts only if the camera also draws it.
    return camera ? camera->cullingMask & eventMask : kAllLayers;
}

Raycaster::Priority MyPhysicsRaycaster::SortPriority() const {
    const Camera* camera = EventCamera();
    return {false, camera ? camera->depth : kDepthWithoutCamera};
}

bool MyPhysicsRaycaster::ComesFirst(float distance, float height, float otherDistance, float otherHeight) {
    const float lead = otherDistance - distance;
    // Distances 5.00 and 5.08 are level, and so are 5.08 and 5.16, but 5.00 and 5.16 are not.
    // Level is therefore not transitive, which a plain sort would need.
    return std::abs(lead) > kLevelTolerance ? lead > 0 : height > otherHeight;
}

void MyPhysicsRaycaster::Raycast(const PointerEvent& event, std::vector<RaycastResult>& results) {
    Raycast(event.position, results);
}

void MyPhysicsRaycaster::Raycast(Vec2 screenPosition, std::vector<RaycastResult>& results) {
    const Camera* camera = EventCamera();
    // Without a camera nothing is appended, and the last ray stays as it was.
    if (camera == nullptr) return;
    SetLastRay(camera->ScreenRay(screenPosition));
    std::vector<RaycastHit> hits = Physics::RaycastAll(*lastRay, camera->farClip - camera->nearClip, FinalEventMask());

    const auto append = [&](SceneObject& object, float distance, Vec3 point, Vec3 normal) {
        results.push_back({object, this, distance, static_cast<int>(results.size()), point, normal, screenPosition});
    };
    if (hits.empty()) append(Object(), kSkyDistance, kZero, kUp);
    SafeSort(hits, [](const RaycastHit& a, const RaycastHit& b) {
        return ComesFirst(a.distance, a.collider->Object().Position().y, b.distance, b.collider->Object().Position().y);
    });
    for (const RaycastHit& hit : hits) append(hit.collider->Object(), hit.distance, hit.point, hit.normal);
}

}  // namespace kv
