#pragma once

#include <vector>

#include "platform/gui/events/Raycaster.h"
#include "platform/math/Geometry.h"

namespace kv {

class Camera;

/// Finds the colliders under the pointer, as its object's camera sees them. Field: "layers", those of the event mask.
class MyPhysicsRaycaster final : public Raycaster {
public:
    /// The ray of the latest raycast, from any caller.
    [[nodiscard]] static Ray LastRay();
    static void SetLastRay(const Ray& ray);

    void Describe(Fields& fields) override;

    /// Appends the hits nearest first, and of level ones the higher object first; its own object when nothing is hit.
    /// Works while the raycaster is switched off.
    void Raycast(Vec2 screenPosition, std::vector<RaycastResult>& results);
    void Raycast(const PointerEvent& event, std::vector<RaycastResult>& results) override;
    [[nodiscard]] Priority SortPriority() const override;

    /// The order of two hits, by their distances and their objects' heights. No strict order: use it with SafeSort.
    [[nodiscard]] static bool ComesFirst(float distance, float height, float otherDistance, float otherHeight);

    /// The camera on its own object, else the main one.
    [[nodiscard]] Camera* EventCamera() const;
    [[nodiscard]] LayerMask FinalEventMask() const;

    LayerMask eventMask = kAllLayers;
};

}  // namespace kv
