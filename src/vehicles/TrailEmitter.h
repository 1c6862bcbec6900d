#pragma once

#include <list>

#include "platform/scene/Component.h"
#include "vehicles/Trail.h"

namespace kv {

class WheelCollider;

namespace VehicleBehaviour::Trails {

/// Leaves tyre marks while the wheel collider on its object slides.
///
/// Authored: the fields of TrailStyle, and "parent", the object that the marks follow: its own unless given.
class TrailEmitter final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void Update() override;
    void OnDestroy() override { trails.clear(); }

private:
    TrailStyle style;
    Handle<SceneObject> parent;
    Handle<WheelCollider> wheel;
    std::list<Trail> trails;  ///< Oldest first.
    bool trailing = false;
};

}  // namespace VehicleBehaviour::Trails
}  // namespace kv
