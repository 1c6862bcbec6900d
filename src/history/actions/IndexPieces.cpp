/*
 * Turns bricks and nodes into names and back: a tile goes by its cell, any other brick by its
 * unique id. Actions store these names and look them up again when they run.
 */
#include "history/actions/IndexPieces.h"

#include "history/actions/Edits.h"
#include "model/GameManager.h"
#include "world/RoomObject.h"
#include "world/TerrainManager.h"

namespace kv {

IndexPiece IndexPieces::From(const PieceObject& brick) {
    if (!brick.isRoom()) return {.uniqueIndex = brick.IndexUnique()};
    // The cast relies on isRoom() having been true just above.
    const Terrain::Room& tile = static_cast<const RoomObject&>(brick).raw();
    return {.isGround = true, .x = tile.gX, .y = tile.gY};
}

std::vector<IndexPiece> IndexPieces::From(const Bricks& bricks) {
    std::vector<IndexPiece> indices;
    indices.reserve(bricks.size());
    for (const PieceObject* brick : bricks) indices.push_back(From(*brick));
    return indices;
}

PieceObject* IndexPieces::To(IndexPiece index) {
    if (!index.isGround) return Replay::Edits::FindStanding(index.uniqueIndex);
    return GameManager::terrain()->GetRoomAt({index.x, index.y});
}

// One name that finds nothing drops the whole result, so callers never see null entries. An empty
// input gives the same empty result, and ConnectPM::Forwards refuses both.
Bricks IndexPieces::To(const std::vector<IndexPiece>& indices) {
    Bricks bricks;
    bricks.reserve(indices.size());
    for (const IndexPiece index : indices) {
        if (bricks.emplace_back(To(index)) == nullptr) return {};
    }
    return bricks;
}

IndexNode IndexNode::From(const NodePreDefine& node) {
    return {IndexPieces::From(node.face().pieceObject()), node.face().id(), node.Index()};
}

// The brick is looked up on each call, so the result belongs to whatever stands there now, such as
// a tile made anew.
NodePreDefine* IndexNode::Find() const {
    const PieceObject* owner = IndexPieces::To(brick);
    return owner != nullptr ? owner->Faces().FindNode(face, node) : nullptr;
}

}  // namespace kv
