#pragma once

#include <vector>

#include "platform/scene/SceneObject.h"

namespace kv {

/// Takes the bricks that the camera is about to enter out of its picture.
class NearBrickHider {
public:
    /// Hides the bricks in this sphere, and no others.
    void HideWithin(Vec3 center, float radius);
    void Restore();

private:
    struct Hidden {
        Handle<SceneObject> object;
        int layer;
    };
    std::vector<Hidden> hidden;
};

}  // namespace kv
