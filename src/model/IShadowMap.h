#pragma once

#include "model/Bricks.h"
#include "platform/math/Geometry.h"

namespace kv {

/// What the bricks tell the scene's shadow map, found through Published<IShadowMap>.
class IShadowMap {
public:
    /// Draws the brick at the next patch.
    virtual void AddRaw(PieceObject& brick) = 0;
    /// Wipes the shadow of the brick, or of the model that it stands for, which lay in `worldBounds`.
    virtual void RemoveFirstOnly(PieceObject& brick, const Bounds& worldBounds) = 0;

protected:
    ~IShadowMap() = default;
};

/// These do nothing in a scene without a shadow map.
namespace Shadows {

void AddRaw(PieceObject& brick);
void AddRange(const Bricks& bricks);
void RemoveFirstOnly(PieceObject& brick, const Bounds& worldBounds);
/// Wipes the shadows of a group about to be dragged, so that no member is redrawn for another's sake. A single brick
/// is left to its first move.
void RemoveGroup(const Bricks& group);

}  // namespace Shadows
}  // namespace kv
