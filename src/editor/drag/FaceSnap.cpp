#include "editor/drag/FaceSnap.h"

#include <algorithm>

#include "editor/MainCameraController.h"
#include "model/PairFaces.h"
#include "model/PieceObject.h"

namespace kv {
namespace {

constexpr float kLeastFacing = 0.26f;  ///< Cosine; a face seen flatter than this is no use to slide on.
constexpr float kTouchGap = 0.25f;
constexpr float kSearchGap = 0.2f;
constexpr float kNearestToCamera = 3;
constexpr float kLongestRailMove = 1.8f;
constexpr float kLongestJumpToFace = 7;
constexpr float kClosedGapSqr = 0.001f;

FaceObject* FaceAgainst(const FaceObject& faceB, const DragData& drag) {
    return drag.Selected().Faces().FindFace(-faceB.worldDirection());
}

/// The move that lays the selected brick on the plane of the face, with the grab point on the ray.
std::optional<Vec3> MoveOnto(const FaceObject& faceB, const DragData& drag, const Ray& ray) {
    const Plane plane = faceB.worldPlane();
    const FaceObject* faceA = FaceAgainst(faceB, drag);
    if (!faceA || std::abs(Dot(ray.direction, plane.normal)) < kLeastFacing) return std::nullopt;
    return MathHelper::ScreenPointOnPlane(ray, plane) -
           MathHelper::ScreenPointOnPlane({drag.GrabPoint(), ray.direction}, faceA->worldPlane());
}

bool IsHeldBy(const FaceObject& faceB, const DragData& drag) {
    return drag.Selected().BoxList().HasOverlapWith(faceB.pieceObject(), kTouchGap) &&
           drag.GetMagnitude() >= kNearestToCamera;
}

bool AnyNodesFit(const PairFaceAB& pair) {
    return std::ranges::any_of(pair.A->Nodes(), [&](const NodePreDefine& a) {
        return std::ranges::any_of(pair.B->Nodes(), [&](const NodePreDefine& b) { return a.ConnectOnlyPossible(b); });
    });
}

/// The first face of `other` that looks at the camera and could take the selected brick.
FaceObject* FindSnapFace(const PieceObject& selected, const PieceObject& other) {
    const Vec3 view = MainCameraController::Instance()->Object().Forward();
    for (const PairFaceAB& pair : PairFaceAB::FindPairFaces(selected, other)) {
        if (!pair.B->IsSpecial() && Dot(view, pair.A->worldDirection()) >= kLeastFacing && AnyNodesFit(pair))
            return pair.B;
    }
    return nullptr;
}

}  // namespace

bool IsCenterBlocked(const NodePreDefine& socket, const NodePreDefine& stud) {
    // A tile of one cell has one stud, but the next tile's stands right beside it.
    return socket.HasFlags(NodeType::CenterMinus) &&
           (stud.face().Nodes().size() > 1 || stud.face().pieceObject().isRoom());
}

bool FaceSnap::MoveBySnapFaceB(const DragData& drag, const Ray& ray) {
    const std::optional<Vec3> move = snapFaceB ? MoveOnto(*snapFaceB, drag, ray) : std::nullopt;
    if (!move) return false;
    if (!drag.TryMoveGroup(*move)) return Length(*move) < kLongestRailMove && IsOnRailOf(*snapFaceB);
    if (!IsHeldBy(*snapFaceB, drag) || !SnapOnSnapFaceB(drag, *snapFaceB)) SetSnapFaceBNull();
    return true;
}

bool FaceSnap::IsOnRailOf(const FaceObject& faceB) const {
    return railB && &railB->face() == &faceB && faceB.first()->HasAny(NodeType::RailP_RailM);
}

bool FaceSnap::SnapOnSnapFaceB(const DragData& drag, const FaceObject& faceB) {
    const FaceObject& faceA = *FaceAgainst(faceB, drag);
    FaceObject::NodeMatch match = faceA.FindClosetPairNodesIgnoreZ(faceB);
    if (!match.nodeA) return false;
    if ((match.nodeA->Type | match.nodeB->Type) == NodeType::RailP_RailM && SnapRail(drag, *match.nodeA, *match.nodeB))
        return true;
    // Chosen from where the pointer holds the brick: with a centre put on a stud, the four sockets around it would all
    // be equally near, and the brick would go a stud aside.
    if (IsCenterBlocked(*match.nodeA, *match.nodeB) || IsCenterBlocked(*match.nodeB, *match.nodeA)) {
        match = faceA.FindClosetPairNodesIgnoreZ(faceB, /*withCentres=*/false);
        if (!match.nodeA) return false;
    }
    const auto [a, b, offset] = match;
    if (!drag.TryMoveGroup(faceB.TransformDirection({offset.x, offset.y, 0}))) return false;
    if (offset.z * offset.z > kClosedGapSqr && a->ConnectOnlyPossible(*b))
        drag.TryMoveGroup(PieceObject::SnapToB(*a, *b));
    return true;
}

bool FaceSnap::SnapRail(const DragData& drag, NodePreDefine& a, NodePreDefine& b) {
    const Vec3 upBefore = a.worldUp();
    const bool turn = !FloatHelper::Dot180(Dot(upBefore, b.worldUp()));
    if (turn) a.SetWorldUp(-b.worldUp());

    railB = nullptr;
    const Vec3 move = PieceObject::SnapToB(a, b);
    if (Length(move) >= kLongestRailMove) return false;
    if (drag.TryMoveGroup(move)) {
        railB = b;
    } else if (turn) {
        a.SetWorldUp(upBefore);
    }
    return railB != nullptr;
}

bool FaceSnap::FindSnapFaceByCollider(const DragData& drag, const Ray& ray, Vec3 overlapPosition) {
    const PieceObject& selected = drag.Selected();
    const Vec3 start = selected.position();
    const auto touched = selected.BoxList().FindLarger(Mask::Resting, kSearchGap, overlapPosition - start);
    for (const PieceObject* other : PieceObject::OwnersOf(touched)) {
        FaceObject* faceB = FindSnapFace(selected, *other);
        if (!faceB) continue;
        const std::optional<Vec3> move = MoveOnto(*faceB, drag, ray);
        if (!move) return false;
        if (Length(*move) >= kLongestJumpToFace || !drag.TryMoveGroup(*move)) continue;
        const bool held = IsHeldBy(*faceB, drag);
        drag.MoveGroup(start - selected.position());
        if (!held) continue;
        snapFaceB = faceB;
        return true;
    }
    return false;
}

}  // namespace kv
