/*
 * Notes orders and positions around a change, so that an undo can put them back. Record takes the
 * orders first, runs the change, and then keeps the old positions of the bricks that it reports.
 * Bricks are stored as indices and looked up again on restoring, and those not found are passed
 * over.
 */
#include "history/actions/AssemblyState.h"

#include <algorithm>

#include "history/actions/Edits.h"
#include "model/PieceNetworkObject.h"
#include "model/PieceObject.h"
#include "model/UniqueIds.h"

namespace kv::Replay {

void AssemblyState::Record(const Bricks& touched, const std::function<Bricks()>& change) {
    *this = {};
    QList<PieceNetworkObject> seen;
    for (const PieceObject* brick : QList<PieceObject>(touched)) {
        neighbours.emplace_back(IndexPieces::From(*brick), IndexPieces::From(brick->connList()));
        // A loose brick has no model order to keep, and a model with several touched bricks is
        // recorded once.
        if (brick->parent() == nullptr || !seen.AddUniqueRef(*brick->parent())) continue;
        Edits::StopRotors(brick);
        models.push_back(IndexPieces::From(brick->parent()->pieceList()));
    }

    // A push may spread to any brick, and tells which only afterwards.
    const Bricks all = UniqueIds::All();
    std::vector<Vec3> before;
    before.reserve(all.size());
    for (const PieceObject* brick : all) before.push_back(brick->position());

    for (const PieceObject* moved : change()) {
        // The search needs `all` in ascending id order. `before` runs parallel to it, so the place
        // found also gives the old position; a brick that the change itself created has none and
        // is skipped.
        const auto found = std::ranges::lower_bound(all, moved->IndexUnique(), {}, &PieceObject::IndexUnique);
        if (found == all.end() || *found != moved) continue;
        positions.emplace_back(IndexPieces::From(*moved), before[found - all.begin()]);
    }
}

void AssemblyState::RestorePositions() const {
    for (const auto& [index, position] : positions) {
        if (PieceObject* brick = IndexPieces::To(index)) Edits::Place(*brick, position, brick->rotation());
    }
}

void AssemblyState::RestoreOrder() const {
    for (const Order& order : models) {
        const Bricks bricks = IndexPieces::To(order);
        PieceNetworkObject* model = bricks.empty() ? nullptr : bricks.front()->parent();
        // The order fits just the model it was taken from: the count must match and the bricks
        // must share one parent. A record of 3 leaves a model of 5 as it is.
        if (model == nullptr || model->pieceList().size() != bricks.size()) continue;
        if (std::ranges::all_of(bricks, [&](const PieceObject* brick) { return brick->parent() == model; })) {
            model->SetPieceList(bricks);
        }
    }
    for (const auto& [index, order] : neighbours) {
        if (PieceObject* brick = IndexPieces::To(index)) brick->ReorderConnections(IndexPieces::To(order));
    }
}

}  // namespace kv::Replay
