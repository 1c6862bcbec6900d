#pragma once

#include <compare>
#include <vector>

#include "platform/math/Vector.h"
#include "platform/scene/SceneObject.h"

namespace kv {

class Raycaster;
struct PointerEvent;

struct RaycastResult {
    Handle<SceneObject> object;
    Handle<Raycaster> source;
    float distance = 0;
    int index = 0;  ///< The length of the list when this was appended.
    Vec3 worldPosition = kZero;
    Vec3 worldNormal = kZero;
    Vec2 screenPosition{0, 0};
};

/// Finds what lies under the pointer. The event system asks every running raycaster.
class Raycaster : public Component {
public:
    /// The results of a higher priority come first.
    struct Priority {
        bool overlay = false;  ///< A canvas, in front of every camera.
        int depth = 0;
        auto operator<=>(const Priority&) const =
            default;  // NOLINT(modernize-use-nullptr): misread defaulted comparison
    };

    void OnEnable() override;
    void OnDisable() override;

    /// Appends its hits; of equally distant ones, the front one first.
    virtual void Raycast(const PointerEvent& event, std::vector<RaycastResult>& results) = 0;
    [[nodiscard]] virtual Priority SortPriority() const = 0;
};

}  // namespace kv
