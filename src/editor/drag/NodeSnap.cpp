#include "editor/drag/NodeSnap.h"

#include <algorithm>
#include <limits>

#include "editor/drag/FaceSnap.h"
#include "model/PieceNetworkObject.h"
#include "model/PieceObject.h"
#include "platform/gui/events/Raycaster.h"

namespace kv {
namespace {

constexpr float kLeastFacing = 0.26f;  ///< Cosine between the pointer's ray and a face that counts as seen.
constexpr float kReachSqr = 1;         ///< From the pointer's hit to node B.
constexpr float kAlreadyFacing = -0.99f;
constexpr float kDeepestStep = 2.6f;  ///< A little over two bricks.
constexpr std::size_t kMostTries = 24;

/// Keeps the nearest of the nodes that it is shown; of equally near ones, the first.
struct NearestNode {
    Vec3 point;
    float sqrDistance = std::numeric_limits<float>::max();
    const NodePreDefine* node = nullptr;

    void Consider(const NodePreDefine& candidate) {
        const float candidateDistance = SqrLength(candidate.worldPosition() - point);
        if (candidateDistance >= sqrDistance) return;
        sqrDistance = candidateDistance;
        node = &candidate;
    }
};

const NodePreDefine* FindClosetNodeFowardCamera(const PieceObject& brick, const Ray& ray, Vec3 point) {
    NearestNode nearest{point, kReachSqr};
    for (const FaceObject* face : brick.Faces()) {
        if (Dot(ray.direction, face->worldDirection()) >= -kLeastFacing) continue;
        if (const NodePreDefine* node = face->FindClosetNode(point, kReachSqr)) nearest.Consider(*node);
    }
    return nearest.node;
}

bool StaysOnLattice(const NodePreDefine& a, const NodePreDefine& b) {
    return !IsCenterBlocked(a, b) && !IsCenterBlocked(b, a);
}

/// The brick's nodes that fit `b`, nearest first.
std::vector<const NodePreDefine*> FittingNodes(const PieceObject& selected, const NodePreDefine& b) {
    std::vector<std::pair<float, const NodePreDefine*>> found;
    for (const FaceObject* face : selected.Faces()) {
        for (const NodePreDefine& a : face->Nodes()) {
            if (!a.ConnectOnlyPossible(b) || !StaysOnLattice(a, b)) continue;
            found.emplace_back(SqrLength(PieceObject::SnapToB(a, b)), &a);
        }
    }
    std::ranges::stable_sort(found, {}, [](const auto& entry) { return entry.first; });
    std::vector<const NodePreDefine*> nodes;
    nodes.reserve(found.size());
    for (const auto& [distance, node] : found) nodes.push_back(node);
    return nodes;
}

/// The node that a brick wants on a stud that stands alone, if it has one.
const NodePreDefine* PreferredNode(const std::vector<const NodePreDefine*>& fitting, const NodePreDefine& b) {
    const auto preferred = std::ranges::find_if(
        fitting, [](const NodePreDefine* a) { return a->HasFlags(NodeType::Prefer | NodeType::Single); });
    return b.face().Nodes().size() == 1 && preferred != fitting.end() ? *preferred : nullptr;
}

/// Slides the whole model, unturned, so that its nearest free node among its other bricks lies on `b`.
bool SnapModel(PieceObject& selected, const NodePreDefine& b) {
    NearestNode nearest{b.worldPosition()};
    for (const FaceObject* face : selected.parent()->drag().GetFaceByDirection(b.worldDirection())) {
        if (&face->pieceObject() == &selected) continue;
        for (const NodePreDefine& a : face->Nodes()) {
            if (a.ConnectOnlyPossiblePM(b) && StaysOnLattice(a, b)) nearest.Consider(a);
        }
    }
    if (!nearest.node) return false;
    const Vec3 start = selected.position();
    selected.AddForceTesting(PieceObject::SnapToB(*nearest.node, b));
    if (!selected.OverlapBox2_Parent()) return true;
    selected.SetPositionTesting(start);
    return false;
}

/// How far `node` lies above the plane of `support`, when it faces the same way; none otherwise.
std::optional<float> HeightOver(const NodePreDefine& node, const FaceObject& support) {
    if (!FloatHelper::Dot360(Dot(node.worldDirection(), support.worldDirection()))) return std::nullopt;
    return support.worldPlane().SignedDistance(node.worldPosition());
}

/// A roof or a lintel that slides along a wall has the pointer over the gap, and must not jump down to the floor.
bool IsFarBelow(const NodePreDefine& node, const FaceObject& support) {
    const std::optional<float> height = HeightOver(node, support);
    return height && *height < -kDeepestStep;
}

}  // namespace

const NodePreDefine* NodeSnap::FindTarget(const DragData& drag, const Ray& ray, const RaycastResult& hit) {
    const auto* pointed = hit.object->Get<PieceObject>();
    if (!pointed || !drag.CarriesNothing()) return nullptr;
    return FindClosetNodeFowardCamera(*pointed, ray, hit.worldPosition);
}

FaceObject* NodeSnap::StepOnto(const NodePreDefine& target, const FaceObject& support) {
    constexpr float kSameLevel = 0.01f;
    const std::optional<float> height = HeightOver(target, support);
    const bool isStep = height && std::abs(*height) > kSameLevel && *height >= -kDeepestStep;
    return isStep ? &target.face() : nullptr;
}

NodeSnap::Result NodeSnap::CheckSnapCtrl(const DragData& drag, const NodePreDefine& target, const FaceObject* support) {
    if (support && IsFarBelow(target, *support)) return {};

    PieceObject& selected = drag.Selected();
    std::vector<const NodePreDefine*> nodes = FittingNodes(selected, target);
    const NodePreDefine* preferred = PreferredNode(nodes, target);
    nodes.resize(std::min(nodes.size(), support || selected.parent() ? 1 : kMostTries));
    if (preferred) nodes.insert(nodes.begin(), preferred);

    for (const NodePreDefine* a : nodes) {
        if (!TrySnap(drag, *a, target)) continue;
        return {.snapped = true, .seat = selected.root().Rotation() == before->rotation ? &target.face() : nullptr};
    }
    const bool byModel = selected.parent() && SnapModel(selected, target);
    return {.snapped = byModel, .byModel = byModel};
}

bool NodeSnap::TrySnap(const DragData& drag, const NodePreDefine& a, const NodePreDefine& b) {
    PieceObject& selected = drag.Selected();
    before = {selected.root().Position(), selected.root().Rotation()};
    const FaceObject& faceB = b.face();
    const bool needRotate = Dot(faceB.worldDirection(), a.worldDirection()) > kAlreadyFacing;
    for (const Vec3 up : {faceB.Up(), -faceB.Up(), faceB.Right(), -faceB.Right()}) {
        if (needRotate) a.face().SetRotation(LookRotation(-faceB.worldDirection(), up));
        selected.AddForceTesting(PieceObject::SnapToB(a, b));
        if (!drag.OverlapGroup()) return true;
        if (!needRotate) break;
    }
    Undo(drag);
    return false;
}

void NodeSnap::Undo(const DragData& drag) {
    const std::optional<Pose> pose = std::exchange(before, std::nullopt);
    if (!pose) return;
    const PieceObject& selected = drag.Selected();
    const bool turned = selected.root().Rotation() != pose->rotation;
    selected.root().SetPose(pose->position, pose->rotation);
    if (turned && selected.parent()) selected.parent()->SetDirty();
}

}  // namespace kv
