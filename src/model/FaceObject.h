#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "model/NodePreDefine.h"
#include "platform/math/Geometry.h"

namespace kv {

class DataNode;
class PieceObject;

/// A side of a brick that can connect, with its nodes. Face space has its +z pointing out of the brick, and the nodes
/// lie in or near its x/y plane. A face is data of its brick, not a scene object, and ends with it. Authored as
///
///     {"position": [0, 0.85, 0], "rotation": [-90, 0, 0],       // in the brick's space
///      "nodes": [{"Type": "Plus", "Position": [-1.5, -0.5, 0], "eulerZ": 0, "count": [4, 2]}]}
///
/// An entry of "nodes" is one node or, with "count", a lattice of pitch 1 that starts at "Position" and grows along +x
/// first, then +y. "Type" is a name of NodeType, or a number.
class FaceObject final : public Handled {
public:
    static constexpr float kSameSpot = 0.001f;  ///< The squared distance within which two points count as one.

    /// Which nodes of two facing faces line up best.
    struct NodeMatch {
        NodePreDefine* nodeA = nullptr;  ///< Null when either face has no nodes.
        NodePreDefine* nodeB = nullptr;
        Vec3 offset = kZero;  ///< In B's face space: from nodeA to the nearest point of nodeB's lattice.
    };

    /// Throws DataError.
    FaceObject(PieceObject& brick, int number, const DataNode& authored);

    [[nodiscard]] PieceObject& pieceObject() const { return *brick; }
    /// Its place among the brick's faces, as saved files name it.
    [[nodiscard]] std::uint8_t id() const { return number; }

    [[nodiscard]] std::span<NodePreDefine> Nodes() const { return nodes; }
    /// Null for an index that the face does not have.
    [[nodiscard]] NodePreDefine* NodeAt(int index) const;
    [[nodiscard]] NodePreDefine* first() const { return NodeAt(0); }

    [[nodiscard]] Vec3 worldPosition() const;
    [[nodiscard]] Quat worldRotation() const;
    /// The outward normal.
    [[nodiscard]] Vec3 worldDirection() const { return worldRotation() * kForward; }
    [[nodiscard]] Vec3 Up() const { return worldRotation() * kUp; }
    [[nodiscard]] Vec3 Right() const { return worldRotation() * kRight; }
    [[nodiscard]] Vec3 TransformPoint(Vec3 facePoint) const;
    [[nodiscard]] Vec3 InverseTransformPoint(Vec3 worldPoint) const;
    [[nodiscard]] Vec3 TransformDirection(Vec3 faceDirection) const { return worldRotation() * faceDirection; }
    [[nodiscard]] Plane worldPlane() const;
    /// The parallel plane through `worldPoint`; the face's own for a point below height 0.1.
    [[nodiscard]] Plane worldPlane(Vec3 worldPoint) const;
    /// Turns the brick, or its model, so that this face gets the world rotation.
    void SetRotation(Quat rotation);

    /// The brick's first face that points the other way; null when there is none.
    [[nodiscard]] FaceObject* opposite() const;

    [[nodiscard]] bool IsSpecial() const;
    /// No node is left that something could connect to.
    [[nodiscard]] bool IsFullConnected() const;
    [[nodiscard]] bool IsStudFace() const;
    /// A stud face none of whose studs shows.
    [[nodiscard]] bool IsCovered() const;
    [[nodiscard]] bool HasConnected() const;
    [[nodiscard]] bool HasNodeFlags(NodeType all) const;

    /// Seen from outside the face, the face-space point lies on the brick's surface.
    [[nodiscard]] bool Contains2d(Vec3 facePoint) const;

    // The nearest node, the first of equals; null unless its squared distance is below `sqrRange`.
    [[nodiscard]] NodePreDefine* FindNodeKnownIn2d(Vec3 facePoint, float sqrRange) const;
    [[nodiscard]] NodePreDefine* FindClosetNode(Vec3 worldPoint, float sqrRange) const;
    /// Drops the point onto the face's plane first.
    [[nodiscard]] NodePreDefine* FindNode2d(Vec3 worldPoint, float sqrRange) const;

    /// Across the faces' planes. `withCentres` false leaves out the centre sockets of both faces.
    [[nodiscard]] NodeMatch FindClosetPairNodesIgnoreZ(const FaceObject& faceB, bool withCentres = true) const;
    /// In face space: the first node, and the first that lies at another depth.
    [[nodiscard]] std::vector<Vec3> GetLocalZ() const;

    Vec3 localPosition = kZero;  ///< In the brick's space.
    Quat localRotation = kNoRotation;

private:
    friend class FaceListPreDefine;

    PieceObject* brick;
    std::uint8_t number;
    mutable std::vector<NodePreDefine> nodes;  ///< Mutable as a pointer's target is: lookups hand out nodes to join.
};

}  // namespace kv
