/*
 * Finds the joints that a brick could make with the bricks around it, without making any. Pins and
 * the quick test HasConnectMaybe compare node positions on facing faces through CoincidingNodes.
 * Studs and sockets are matched with short line casts instead, where MatchStuds probes from both
 * sides. For these casts FindConnectMaybePM puts the two sides on separate layers, so that a line
 * from one side can meet just the other.
 */
#include <algorithm>

#include "model/InputLock.h"
#include "model/PairFaces.h"
#include "model/PieceNetworkObject.h"
#include "model/PieceObject.h"
#include "platform/physics/Physics.h"

namespace kv {
namespace {

// Probe filters by these two layers, so they must be in force on the bricks for as long as
// MatchStuds runs.
constexpr int kMovingSide = Layer::Dragged;
constexpr int kFixedSide = Layer::Pushed;

/// What a node meets on the other side.
struct Contact {
    bool touches = false;
    NodePreDefine* partner = nullptr;  ///< A node that it could join, right against it.
};

// Has three results: nothing met, something met, or something met with a node that fits. Callers
// treat the second as an obstacle when the probing node is a stud.
Contact Probe(const NodePreDefine& node, Vec3 direction, int otherSide) {
    constexpr float kBehind = 0.1f;
    constexpr float kAhead = 0.2f;
    constexpr float kFlush = 0.12f;
    constexpr float kSqrOnNode = 1e-4f;
    const Vec3 point = node.worldPosition();
    // Starting 0.1 behind the node lets the cast meet a surface that lies exactly on the node or
    // slightly overlaps it.
    const auto hit = Physics::Linecast(point - direction * kBehind, point + direction * kAhead, Mask::Of(otherSide));
    if (!hit) return {};
    // The distance counts from the start of the line, so 0.12 allows a gap of 0.02 beyond the
    // node. A surface farther out still touches but offers no partner.
    const PieceObject* brick = hit->distance < kFlush ? PieceObject::Of(*hit->collider) : nullptr;
    const FaceObject* face = brick != nullptr ? brick->Faces().FindFace(-direction) : nullptr;
    // The limit is a squared distance: 1e-4 stands for 0.01.
    NodePreDefine* facing = face != nullptr ? face->FindClosetNode(hit->point, kSqrOnNode) : nullptr;
    return {true, facing != nullptr && facing->ConnectOnlyPossiblePM(node) ? facing : nullptr};
}

bool IsStud(const NodePreDefine& node) {
    return node.HasAny(NodeType::PlusPlu2s);
}

/// A stud of the fixed side presses on a spot that has no socket for it.
bool AnyStudBlocks(const std::vector<FaceObject*>& fixedFaces, Vec3 normal) {
    for (const FaceObject* face : fixedFaces) {
        for (const NodePreDefine& node : face->Nodes()) {
            if (!IsStud(node)) continue;
            // A stud over free space does not block; one that meets a surface without a fitting
            // node does.
            if (const Contact contact = Probe(node, normal, kMovingSide); contact.touches && !contact.partner)
                return true;
        }
    }
    return false;
}

/// The pairs that would join the two sides along one direction; empty when there is none or a stud is in the way.
std::vector<NodePair> MatchStuds(const PairFaceList& group) {
    constexpr float kStraightUp = 0.95f;
    constexpr float kReach = 0.5f;
    if (group.ListA.empty() || group.ListB.empty()) return {};
    const FaceObject& reference = *group.ListB.front();
    const Vec3 normal = reference.worldDirection();
    // Fixed faces that look almost straight down give no match, and one blocked stud gives up the
    // whole direction.
    if (MathHelper::IsUp(-normal, kStraightUp) || AnyStudBlocks(group.ListB, normal)) return {};

    const auto depth = [&](const FaceObject* face) { return reference.InverseTransformPoint(face->worldPosition()).z; };
    // Starts from the reference face, whose own depth is 0. With fixed faces at 0 and 1.2 the
    // limit is 1.7, so a moving face at 1.5 is probed and one at 2 is skipped.
    float outermost = 0;
    for (const FaceObject* face : group.ListB) outermost = std::max(outermost, depth(face));

    std::vector<NodePair> pairs;
    for (const FaceObject* face : group.ListA) {
        if (depth(face) > outermost + kReach) continue;
        for (NodePreDefine& node : face->Nodes()) {
            const Contact contact = Probe(node, -normal, kFixedSide);
            if (contact.partner != nullptr) {
                pairs.push_back({&node, contact.partner});
            } else if (contact.touches && IsStud(node)) {
                // Pairs found so far are dropped too: a moving stud that hits a surface without a
                // socket rules out the direction. Other nodes may touch without a partner.
                return {};
            }
        }
    }
    return pairs;
}

/// Each node of `brick` with the nodes of `others` that lie on the same spot of a facing face and that `fits`.
std::vector<NodePair> CoincidingNodes(const PieceObject& brick, const Bricks& others, bool excludeY, auto fits) {
    std::vector<NodePair> pairs;
    for (const PairFacePreDefine& pairing : PairFacePreDefine::FindPairFaces(brick, others, excludeY)) {
        for (NodePreDefine& node : pairing.First->Nodes()) {
            for (const FaceObject* facing : pairing.Seconds) {
                const Vec3 spot = facing->InverseTransformPoint(node.worldPosition());
                const NodePair pair{&node, facing->FindNodeKnownIn2d(spot, FaceObject::kSameSpot)};
                // The null test must stay first, since `fits` reads both nodes.
                if (pair.nodeB != nullptr && fits(pair) && facing->Contains2d(spot)) pairs.push_back(pair);
            }
        }
    }
    return pairs;
}

}  // namespace

Bricks PieceObject::FindListB(LayerMask mask) const {
    constexpr float kTouching = 0.025f;
    // Bricks that lie flush against each other share no volume, so the search takes a small
    // margin.
    return OwnersOf(boxes.FindLarger(mask, kTouching));
}

ConnectCandidates PieceObject::FindConnectMaybe() {
    const Bricks touching = FindListB(Mask::Connectable);
    return {FindConnectMaybeMM(touching), FindConnectMaybePM(touching)};
}

std::vector<ConnectionNodeDefine> PieceObject::FindConnectMaybeMM(const Bricks& touching) const {
    std::vector<ConnectionNodeDefine> candidates;
    for (const NodePair& pair : CoincidingNodes(*this, touching, false, [](NodePair it) { return it.IsPin(); })) {
        // A pair with a used node is kept only if its two nodes are joined to each other, and is
        // then marked as in use. A node that is busy with a third one drops out.
        const bool inUse = pair.nodeA->Connected() || pair.nodeB->Connected();
        if (!inUse || IsJoined(pair)) candidates.emplace_back(*pair.nodeA, *pair.nodeB, inUse);
    }
    return candidates;
}

std::optional<ConnectionPieceDefine> PieceObject::FindConnectMaybePM(const Bricks& touching) {
    if (isGroundLocked()) return std::nullopt;
    // Inside a model the whole group is the moving side, so the neighbours of this one brick would
    // not be enough.
    return FindConnectMaybePM(Group(), model != nullptr ? model->Overlap_ParentList() : touching);
}

std::optional<ConnectionPieceDefine> PieceObject::FindConnectMaybePM(const Bricks& sideA, const Bricks& sideB) {
    if (sideA.empty() || sideB.empty() || sideA.front()->isGroundLocked()) return std::nullopt;
    // Both scopes give the layers back on every way out, including the early return with a
    // candidate.
    const ScopedLayers moving(sideA, kMovingSide);
    const ScopedLayers fixed(sideB, kFixedSide);
    // The first direction that yields pairs wins; later ones are not compared with it.
    for (const PairFaceList& group : PairFaceList::FindPairFaces(sideA, sideB)) {
        std::vector<NodePair> pairs = MatchStuds(group);
        // A brick that a damaged record lists on both sides could meet itself.
        std::erase_if(pairs,
                      [](NodePair it) { return &it.nodeA->face().pieceObject() == &it.nodeB->face().pieceObject(); });
        if (pairs.empty()) continue;
        ConnectionPieceDefine candidate(*this);
        candidate.AddRange(pairs);
        InputLock::Release();
        return candidate;
    }
    return std::nullopt;
}

bool PieceObject::HasConnectMaybe(LayerMask mask, bool excludeY) const {
    const auto couldJoin = [](NodePair pair) {
        using enum NodeType;
        // Joining the flags of both nodes makes the test work either way round: Plus on one and
        // Minus on the other give Plus_Minus. A node already marked Connected on either side rules
        // the pair out.
        const NodeType both = pair.nodeA->Type | pair.nodeB->Type;
        return !HasAny(both, None | Connected) &&
               (HasFlags(both, Plus_Minus) || HasFlags(both, Plu2s_Minu2s) || HasFlags(both, Minus_Minus));
    };
    return !CoincidingNodes(*this, FindListB(mask), excludeY, couldJoin).empty();
}

}  // namespace kv
