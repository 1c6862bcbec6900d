/*
 * Collects models and bricks without duplicates as they are made. Entries that no longer count
 * stay listed until Validate runs.
 */
#include "model/Tracker.h"

#include "model/PieceNetworkObject.h"
#include "model/PieceObject.h"

namespace kv {

void Tracker::Add(PieceNetworkObject& model) {
    models.AddUniqueRef(model);
}

void Tracker::Add(PieceObject& brick) {
    if (!brick.isRoom()) bricks.AddUniqueRef(brick);
}

// The bricks are entered too, though Validate drops them while they have a parent.
void Tracker::AddAll(PieceNetworkObject& model) {
    Add(model);
    for (PieceObject* brick : model.pieceList()) Add(*brick);
}

void Tracker::Validate() {
    models.RemoveIf([](const PieceNetworkObject* model) {
        return model == nullptr || !model->Object().IsActive() || model->pieceList().empty();
    });
    // A brick with a parent is reached through its model's pieceList.
    bricks.RemoveIf([](const PieceObject* brick) {
        return brick == nullptr || !brick->Object().IsActive() || brick->parent() != nullptr;
    });
}

std::vector<PieceNetworkObject*> Tracker::networkObjects() const {
    return models.ToArray();
}

Bricks Tracker::pieceObjects() const {
    return bricks.ToArray();
}

}  // namespace kv
