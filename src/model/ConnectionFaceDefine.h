#pragma once

#include <vector>

#include "model/NodePreDefine.h"

namespace kv {

class PieceObject;

/// Two joined nodes, seen from the brick that owns `nodeA`.
struct NodePair {
    NodePreDefine* nodeA;
    NodePreDefine* nodeB;

    [[nodiscard]] NodePair Reversed() const { return {nodeB, nodeA}; }
    [[nodiscard]] bool IsPin() const { return nodeA->ConnectDisconnectPossibleMM(*nodeB); }
    bool operator==(const NodePair&) const = default;
};

/// All that joins a brick to one neighbour, which keeps the mirror image of it. A brick that is destroyed takes both
/// records with it, so the pointers always hold.
struct ConnectionFaceDefine {
    PieceObject* neighbour;
    NodeType connectType;         ///< Of the first connection to this neighbour: Plus_Minus or Minus_Minus.
    std::vector<NodePair> pairs;  ///< Never empty.

    [[nodiscard]] FaceObject& faceA() const { return pairs.front().nodeA->face(); }
    [[nodiscard]] FaceObject& faceB() const { return pairs.front().nodeB->face(); }
    /// A stud connection.
    [[nodiscard]] bool HasPlus() const { return HasFlags(connectType, NodeType::Plus); }
};

/// A model's record of one pin joint.
struct ConnectionNodeDummy {
    PieceObject* A;
    PieceObject* B;
    NodePreDefine* NodeA;
    NodePreDefine* NodeB;

    /// In either order.
    [[nodiscard]] bool Joins(const NodePreDefine& one, const NodePreDefine& other) const {
        return (NodeA == &one && NodeB == &other) || (NodeA == &other && NodeB == &one);
    }
};

}  // namespace kv
