/*
 * Makes or undoes one pin joint between two bricks and keeps their models in step. Connect first
 * brings both bricks into one model and then joins the nodes; Disconnect cuts first and then lets
 * the model rebuild its list.
 */
#include "model/ConnectionNodeDefine.h"

#include "model/PieceNetworkObject.h"
#include "model/PieceObject.h"

namespace kv {
namespace {

PieceObject* BrickOf(const NodePreDefine* node) {
    return node != nullptr ? &node->face().pieceObject() : nullptr;
}

}  // namespace

PieceObject* ConnectionNodeDefine::A() const {
    return BrickOf(nodeA);
}

PieceObject* ConnectionNodeDefine::B() const {
    return BrickOf(nodeB);
}

void ConnectionNodeDefine::Connect() const {
    PieceObject* a = A();
    PieceObject* b = B();
    NodePair pair{nodeA, nodeB};
    // The null tests come first because IsPin reads both nodes.
    if (a == nullptr || b == nullptr || a == b || !pair.IsPin()) return;

    // A loose brick joins the other's model.
    if (a->parent() == nullptr && b->parent() != nullptr) {
        std::swap(a, b);
        // The pair turns with the bricks, so that its nodeA still belongs to a.
        pair = pair.Reversed();
    }
    PieceNetworkObject& model = a->parent() != nullptr ? *a->parent() : PieceNetworkObject::FromPieceObject(*a);
    if (b->parent() != nullptr) {
        model.ThonPhe(*b->parent());
    } else {
        model.Add(*b);
    }
    PieceObject::Join(pair, NodeType::Minus_Minus);
}

void ConnectionNodeDefine::Disconnect() const {
    PieceObject* a = A();
    PieceObject* b = B();
    if (a == nullptr || b == nullptr || a->FindConnection(*b) == nullptr) return;
    PieceObject::Cut({nodeA, nodeB});
    // Another pair may still join these two bricks; the list is rebuilt only when their last
    // connection is gone.
    if (a->FindConnection(*b) == nullptr) a->parent()->RebuildPieceList();
}

}  // namespace kv
