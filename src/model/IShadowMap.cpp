/*
 * Passes shadow changes on to the published map, which is looked up anew for each call here.
 * Removing a group goes through its members instead, with all their bricks set aside on another
 * layer meanwhile.
 */
#include "model/IShadowMap.h"

#include "model/PieceObject.h"
#include "platform/core/Published.h"

namespace kv::Shadows {

void AddRaw(PieceObject& brick) {
    if (IShadowMap* map = Published<IShadowMap>::Get()) map->AddRaw(brick);
}

void AddRange(const Bricks& bricks) {
    IShadowMap* map = Published<IShadowMap>::Get();
    if (map == nullptr) return;
    for (PieceObject* brick : bricks) map->AddRaw(*brick);
}

void RemoveFirstOnly(PieceObject& brick, const Bounds& worldBounds) {
    if (IShadowMap* map = Published<IShadowMap>::Get()) map->RemoveFirstOnly(brick, worldBounds);
}

void RemoveGroup(const Bricks& group) {
    if (group.size() == 1) return;
    Bricks everyBrick;
    for (PieceObject* member : group) {
        // A member may stand for a whole model, so all of its bricks are gathered.
        const Bricks bricks = member->Group();
        everyBrick.insert(everyBrick.end(), bricks.begin(), bricks.end());
    }
    // Must outlive the loop: the old layers return only after the last shadow is removed.
    const ScopedLayers hidden(everyBrick, Layer::Probed);
    for (PieceObject* member : group) member->RemoveShadow();
}

}  // namespace kv::Shadows
