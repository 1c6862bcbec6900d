/*
 * Keeps the joints of a brick as one entry per neighbour, holding node pairs with nodeA on the
 * brick itself and nodeB on the neighbour. Both bricks hold a mirrored half, so Join and Cut
 * change the two halves together, then the connection node of a pin and the dirty mark of the
 * model. For saving, the entries are flattened into records. Loading first runs SetConnectedPieces
 * on the bricks, then CompleteConnections to fill in halves that one side alone recorded.
 */
#include <algorithm>

#include "model/ListHelper.h"
#include "model/PieceNetworkObject.h"
#include "model/PieceObject.h"
#include "platform/core/Assert.h"

namespace kv {
namespace {

PieceObject& BrickOf(const NodePreDefine* node) {
    return node->face().pieceObject();
}

}  // namespace

Bricks PieceObject::connList() const {
    Bricks neighbours;
    for (const ConnectionFaceDefine& connection : connections) neighbours.push_back(connection.neighbour);
    return neighbours;
}

// Swaps the listed neighbours to the front in the given order. With entries X, Y, Z and the list
// Z, X, the first swap gives Z, Y, X and the second Z, X, Y. Entries not listed end up behind,
// perhaps in a new order.
void PieceObject::ReorderConnections(const Bricks& neighbours) {
    auto next = connections.begin();
    for (const PieceObject* neighbour : neighbours) {
        // Searching from `next` leaves placed entries alone, so a neighbour listed twice, or not
        // joined at all, is skipped.
        const auto found = std::ranges::find(next, connections.end(), neighbour, &ConnectionFaceDefine::neighbour);
        if (found != connections.end()) std::iter_swap(next++, found);
    }
}

// The result points into `connections`, so don't keep it across a call that adds or erases an
// entry.
const ConnectionFaceDefine* PieceObject::FindConnection(const PieceObject& neighbour) const {
    const auto found = std::ranges::find(connections, &neighbour, &ConnectionFaceDefine::neighbour);
    return found != connections.end() ? &*found : nullptr;
}

// Looks at this brick's half only; nodeA of the pair must be its own node.
bool PieceObject::IsJoined(NodePair pair) const {
    const ConnectionFaceDefine* connection = FindConnection(BrickOf(pair.nodeB));
    return connection != nullptr && ListHelper::Contains(connection->pairs, pair);
}

// Adds one half and does not look for duplicates, so callers ask IsJoined first. `kind` counts
// only for the first pair with a neighbour; later pairs keep the type of the entry.
void PieceObject::AddConnectionPiece(NodePair pair, NodeType kind) {
    PieceObject* neighbour = &BrickOf(pair.nodeB);
    auto connection = std::ranges::find(connections, neighbour, &ConnectionFaceDefine::neighbour);
    if (connection == connections.end()) connection = connections.insert(connection, {neighbour, kind});
    connection->pairs.push_back(pair);
    pair.nodeA->SetConnected(true);
}

// Drops the matching pairs from this brick's half. The flags are cleared before the pairs are
// erased, since the nodes are reached through them.
template <class Predicate>
void PieceObject::RemoveConnectionPiece(const PieceObject& neighbour, Predicate isCut) {
    const auto connection = std::ranges::find(connections, &neighbour, &ConnectionFaceDefine::neighbour);
    if (connection == connections.end()) return;
    for (const NodePair& pair : connection->pairs) {
        if (isCut(pair)) pair.nodeA->SetConnected(false);
    }
    std::erase_if(connection->pairs, isCut);
    // An entry without pairs must not stay: HidesStuds reads the first pair unchecked.
    if (connection->pairs.empty()) connections.erase(connection);

    // A half socket, or the stud in one, may still be in use by another pair.
    for (const ConnectionFaceDefine& other : connections) {
        // If a node was paired with both X and Y, cutting X has just cleared its flag, and the
        // pair with Y sets it again here.
        for (const NodePair& pair : other.pairs) {
            if (!pair.nodeA->Connected()) pair.nodeA->SetConnected(true);
        }
    }
}

void PieceObject::Join(NodePair pair, NodeType kind) {
    PieceObject& a = BrickOf(pair.nodeA);
    PieceObject& b = BrickOf(pair.nodeB);
    KV_ASSERT(&a != &b && a.model != nullptr && a.model == b.model);
    // Without this test a repeated join would store the pair twice and spawn a second node for a
    // pin.
    if (a.IsJoined(pair)) return;
    a.AddConnectionPiece(pair, kind);
    b.AddConnectionPiece(pair.Reversed(), kind);
    if (pair.IsPin()) a.model->SpawnConnectionNode(pair);
    a.model->SetDirty();
}

void PieceObject::Cut(NodePair pair) {
    PieceObject& a = BrickOf(pair.nodeA);
    PieceObject& b = BrickOf(pair.nodeB);
    if (!a.IsJoined(pair)) return;
    a.RemoveConnectionPiece(b, [&](NodePair other) { return other == pair; });
    // The neighbour stores the same joint the other way round, so its half is matched against the
    // reversed pair.
    b.RemoveConnectionPiece(a, [&](NodePair other) { return other == pair.Reversed(); });
    if (pair.IsPin()) a.model->DestroyConnectionNode(pair);
    a.model->SetDirty();
}

void PieceObject::CutFrom(PieceObject& neighbour) {
    const ConnectionFaceDefine* connection = FindConnection(neighbour);
    if (connection == nullptr) return;
    // Pin nodes go first, because removing the pairs below erases the entry that `connection`
    // points to.
    for (const NodePair& pair : connection->pairs) {
        if (pair.IsPin()) model->DestroyConnectionNode(pair);
    }
    const auto all = [](NodePair) { return true; };
    RemoveConnectionPiece(neighbour, all);
    neighbour.RemoveConnectionPiece(*this, all);
    model->SetDirty();
}

// A saved connection numbers its nodes within one pair of faces, so a neighbour that is joined through several takes
// one record for each run of pairs. Loading gathers them again.
std::vector<ConnectionPiece> PieceObject::ConnectedPieces() const {
    std::vector<ConnectionPiece> records;
    for (const ConnectionFaceDefine& connection : connections) {
        const std::size_t first = records.size();
        for (const auto [a, b] : connection.pairs) {
            // The size test starts a new record for each neighbour, even when the face ids happen
            // to match the last one. Pairs on faces (0,1), (0,1), (2,1) give two records, the
            // first with two nodes.
            if (records.size() == first || records.back().fA != a->face().id() || records.back().fB != b->face().id()) {
                records.push_back(
                    {connection.neighbour->indexNetwork, connection.connectType, a->face().id(), b->face().id()});
            }
            records.back().nAs.push_back(a->Index());
            records.back().nBs.push_back(b->Index());
        }
    }
    return records;
}

void PieceObject::SetConnectedPieces(const std::vector<ConnectionPiece>& records, const Bricks& saved) {
    for (const ConnectionPiece& record : records) {
        // `B` is an index into `saved`, whose entry may be null. With 9 entries, -1 and 9 are both
        // out of range and the record is skipped.
        const PieceObject* other = record.B >= 0 && record.B < std::ssize(saved) ? saved[record.B] : nullptr;
        if (other == nullptr || other == this) continue;
        const NodeType kind = record.t == NodeType::Minus_Minus ? NodeType::Minus_Minus : NodeType::Plus_Minus;
        // Lists of unequal length are read up to the end of the shorter one.
        for (std::size_t i = 0; i < std::min(record.nAs.size(), record.nBs.size()); ++i) {
            const NodePair pair{faces.FindNode(record.fA, record.nAs[i]),
                                other->faces.FindNode(record.fB, record.nBs[i])};
            if (pair.nodeA != nullptr && pair.nodeB != nullptr && !IsJoined(pair)) AddConnectionPiece(pair, kind);
        }
    }
}

void PieceObject::CompleteConnections() {
    for (const ConnectionFaceDefine& connection : connections) {
        PieceObject& neighbour = *connection.neighbour;
        for (const NodePair& pair : connection.pairs) {
            // Must be asked before the missing half is added, as the answer changes with it. For a
            // pin between bricks 2 and 5 known to both, 2 spawns the node and 5 does not; if 5
            // alone knew it, 5 spawns it.
            const bool oneSided = !neighbour.IsJoined(pair.Reversed());
            if (oneSided) neighbour.AddConnectionPiece(pair.Reversed(), connection.connectType);
            // The earlier brick makes the joint's one record, unless it knew nothing of the joint at its turn.
            if (pair.IsPin() && (oneSided || indexNetwork < neighbour.indexNetwork)) model->SpawnConnectionNode(pair);
        }
    }
}

}  // namespace kv
