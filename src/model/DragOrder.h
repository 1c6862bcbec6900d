#pragma once

#include <vector>

#include "model/Bricks.h"
#include "platform/math/Vector.h"

namespace kv {

class FaceObject;

/// The faces of a model that still have free nodes, grouped by direction, for snapping the model during a drag.
class DragOrder {
public:
    void Build(const Bricks& bricks);
    /// The faces that now point against `direction`. Valid until the model changes.
    [[nodiscard]] const std::vector<FaceObject*>& GetFaceByDirection(Vec3 direction) const;

private:
    std::vector<std::vector<FaceObject*>> groups;
};

}  // namespace kv
