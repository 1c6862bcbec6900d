#pragma once

#include <optional>

#include "editor/drag/DragData.h"
#include "model/FaceObject.h"

namespace kv {

/// Lets the dragged group slide along a face of another brick, from node to node. Faces and nodes called A belong to
/// the selected brick, those called B to the other.
class FaceSnap {
public:
    /// Follows the ray along the present face. False when there is none, or the group cannot go there.
    bool MoveBySnapFaceB(const DragData& drag, const Ray& ray);
    /// Chooses the face for the next move, among the bricks that the selected one met at `overlapPosition`.
    bool FindSnapFaceByCollider(const DragData& drag, const Ray& ray, Vec3 overlapPosition);

    [[nodiscard]] FaceObject* SnapFaceB() const { return snapFaceB; }
    void SetSnapFaceB(FaceObject& face) { snapFaceB = face; }
    void SetSnapFaceBNull() { *this = {}; }

private:
    /// False when the group cannot be put on the face's lattice.
    bool SnapOnSnapFaceB(const DragData& drag, const FaceObject& faceB);
    bool SnapRail(const DragData& drag, NodePreDefine& a, NodePreDefine& b);
    [[nodiscard]] bool IsOnRailOf(const FaceObject& faceB) const;

    Handle<FaceObject> snapFaceB;
    NodeHandle railB;
};

/// A centre socket lies between four of the lattice. It suits only a stud that stands alone: anywhere else it would set
/// the brick down on top of the neighbouring studs.
[[nodiscard]] bool IsCenterBlocked(const NodePreDefine& socket, const NodePreDefine& stud);

}  // namespace kv
