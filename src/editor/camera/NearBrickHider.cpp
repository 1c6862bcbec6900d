/*
 * Moves bricks near the camera to the unseen layer, remembering the layer each came from.
 */
#include "editor/camera/NearBrickHider.h"

#include "model/Layer.h"
#include "model/PieceObject.h"
#include "platform/physics/Physics.h"

namespace kv {
namespace {

constexpr std::size_t kMostHidden = 10;

}  // namespace

void NearBrickHider::HideWithin(Vec3 center, float radius) {
    // Restoring first ensures that a brick's own layer is recorded, not Unseen.
    Restore();
    for (PieceObject* brick : PieceObject::OwnersOf(Physics::OverlapSphere(center, radius, Mask::Resting))) {
        if (brick->isRoom() || hidden.size() == kMostHidden) continue;
        hidden.push_back({brick->Object(), std::exchange(brick->Object().layer, Layer::Unseen)});
    }
}

void NearBrickHider::Restore() {
    for (const auto& [object, layer] : hidden) {
        // Skips bricks destroyed or moved to another layer in the meantime.
        if (object && object->layer == Layer::Unseen) object->layer = layer;
    }
    hidden.clear();
}

}  // namespace kv
