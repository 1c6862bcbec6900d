/*
 * Expands authored node lattices into a flat list, then answers questions about it: state flags,
 * nearest nodes and how two faces line up. Nothing in world space is stored: each world query goes
 * through the brick's present transform, so results follow the brick as it moves. The searches
 * share one strict nearest-node scan that works in face space, and world points are converted
 * before they reach it.
 */
#include "model/FaceObject.h"

#include <algorithm>
#include <limits>

#include "model/PieceObject.h"
#include "platform/scene/Fields.h"

namespace kv {
namespace {

// One authored entry before expansion; without a count it yields a single node.
struct NodeLattice {
    void Describe(Fields& fields) {
        fields.Required("Type", type);
        fields("Position", start);
        fields("eulerZ", roll);
        fields("count", count);
    }

    NodeType type = NodeType::None;
    Vec3 start = kZero;
    float roll = 0;
    std::array<int, 2> count{1, 1};
};

/// The first of the nodes with the least `sqrDistance`, if that is below `limit`.
NodePreDefine* Nearest(std::span<NodePreDefine> nodes, float limit, auto sqrDistance) {
    NodePreDefine* nearest = nullptr;
    for (NodePreDefine& node : nodes) {
        const float distance = sqrDistance(node);
        // The limit shrinks with each find and the test is strict, so the earlier of two equal
        // nodes wins and a node exactly at the limit is not found.
        if (distance < limit) {
            limit = distance;
            nearest = &node;
        }
    }
    return nearest;
}

/// Steps `value` by whole units towards `target` until it is just over half a unit away at most.
float StepTowards(float value, float target) {
    // The reach is about 0.505, a little over one half, so that a gap of exactly 0.5 takes no
    // step. From 0 towards 2.3 the gap is -2.3, and 2.3 - 0.505 rounds up to 2 steps, which gives
    // 2.
    const float reach = std::sqrt(0.255f);
    const float gap = value - target;
    return value - std::copysign(std::max(0.0f, std::ceil(std::abs(gap) - reach)), gap);
}

constexpr float kAnyDistance = std::numeric_limits<float>::max();

}  // namespace

FaceObject::FaceObject(PieceObject& brick, int number, const DataNode& authored)
    : brick(&brick), number(static_cast<std::uint8_t>(number)) {
    std::vector<NodeLattice> lattices;
    Fields fields(authored, {});
    fields("position", localPosition);
    fields("rotation", localRotation);
    fields("nodes", lattices);
    fields.Finish();

    std::size_t total = 0;
    for (const NodeLattice& lattice : lattices) {
        if (lattice.count[0] < 1 || lattice.count[1] < 1) authored.Fail("a count must be at least 1");
        // Widened before the multiplication, so that two large counts do not overflow an int.
        total += static_cast<std::size_t>(lattice.count[0]) * lattice.count[1];
    }
    if (total > std::numeric_limits<std::int16_t>::max()) authored.Fail("more nodes than a saved file can name");
    // Lookups hand out pointers into this vector, so it must not grow once the constructor is
    // done.
    nodes.reserve(total);
    for (const NodeLattice& lattice : lattices) {
        for (int y = 0; y < lattice.count[1]; ++y) {
            for (int x = 0; x < lattice.count[0]; ++x) {
                // The index is the node's place across all entries, so reordering these loops
                // would renumber the nodes. With one entry of count [4, 2] starting at (-1.5,
                // -0.5), index 5 is x 1, y 1 and lies at (-0.5, 0.5).
                const int index = static_cast<int>(nodes.size());
                nodes.emplace_back(*this, index, lattice.type, lattice.start + Vec3(x, y, 0), lattice.roll);
            }
        }
    }
}

NodePreDefine* FaceObject::NodeAt(int index) const {
    return index >= 0 && index < std::ssize(nodes) ? &nodes[index] : nullptr;
}

Vec3 FaceObject::worldPosition() const {
    return brick->Object().TransformPoint(localPosition);
}

Quat FaceObject::worldRotation() const {
    return brick->rotation() * localRotation;
}

Vec3 FaceObject::TransformPoint(Vec3 facePoint) const {
    // The face's rotation comes before its offset; InverseTransformPoint undoes the two in reverse
    // order.
    return brick->Object().TransformPoint(localPosition + localRotation * facePoint);
}

Vec3 FaceObject::InverseTransformPoint(Vec3 worldPoint) const {
    return Inverse(localRotation) * (brick->Object().InverseTransformPoint(worldPoint) - localPosition);
}

Plane FaceObject::worldPlane() const {
    return Plane::Through(worldDirection(), worldPosition());
}

Plane FaceObject::worldPlane(Vec3 worldPoint) const {
    constexpr float kLowestPoint = 0.1f;
    return worldPoint.y < kLowestPoint ? worldPlane() : Plane::Through(worldDirection(), worldPoint);
}

void FaceObject::SetRotation(Quat rotation) {
    // worldRotation() is the brick's rotation times the local one, so cancelling the local part on
    // the right leaves exactly `rotation`.
    brick->SetRotation(rotation * Inverse(localRotation));
}

FaceObject* FaceObject::opposite() const {
    return brick->Faces().FindFace(-worldDirection());
}

bool FaceObject::IsSpecial() const {
    // The first node speaks for the whole face, and a face without nodes is not special.
    return !nodes.empty() && nodes.front().HasFlags(NodeType::Special);
}

bool FaceObject::IsFullConnected() const {
    constexpr NodeType kFilled = NodeType::Center | NodeType::Half | NodeType::Connected | NodeType::Special;
    // One of these flags is enough for a node to count as filled. A face without nodes passes as
    // well, since all_of holds for an empty range.
    return std::ranges::all_of(nodes, [](const NodePreDefine& node) { return node.HasAny(kFilled); });
}

bool FaceObject::IsStudFace() const {
    return !nodes.empty() && nodes.front().HasFlags(NodeType::Plus);
}

bool FaceObject::IsCovered() const {
    constexpr NodeType kCoveredStud = NodeType::Plus | NodeType::Connected;
    // Every node needs both flags here. IsStudFace comes first and rules out the empty face, which
    // all_of alone would accept.
    return IsStudFace() &&
           std::ranges::all_of(nodes, [](const NodePreDefine& node) { return node.HasFlags(kCoveredStud); });
}

bool FaceObject::HasConnected() const {
    return HasNodeFlags(NodeType::Connected);
}

bool FaceObject::HasNodeFlags(NodeType all) const {
    return std::ranges::any_of(nodes, [all](const NodePreDefine& node) { return node.HasFlags(all); });
}

bool FaceObject::Contains2d(Vec3 facePoint) const {
    constexpr float kStandOff = 5;
    constexpr float kReach = 9;
    const Vec3 point = TransformPoint(facePoint);
    const Vec3 normal = worldDirection();
    // The ray starts 5 outside the face and runs 9 inwards, so it ends 4 below the point. Only a
    // hit at the point itself counts; surface at another depth under or over it does not.
    return std::ranges::any_of(brick->BoxList().RaycastPoint({point + normal * kStandOff, -normal}, kReach),
                               [&](Vec3 hit) { return MathHelper::Approximately(hit, point, kSameSpot); });
}

NodePreDefine* FaceObject::FindNodeKnownIn2d(Vec3 facePoint, float sqrRange) const {
    return Nearest(nodes, sqrRange, [&](const NodePreDefine& node) { return SqrLength(node.Position - facePoint); });
}

NodePreDefine* FaceObject::FindClosetNode(Vec3 worldPoint, float sqrRange) const {
    return FindNodeKnownIn2d(InverseTransformPoint(worldPoint), sqrRange);
}

NodePreDefine* FaceObject::FindNode2d(Vec3 worldPoint, float sqrRange) const {
    // Only the point is flattened: a node's own depth still adds to its distance.
    return FindNodeKnownIn2d(Vec3(Vec2(InverseTransformPoint(worldPoint)), 0), sqrRange);
}

FaceObject::NodeMatch FaceObject::FindClosetPairNodesIgnoreZ(const FaceObject& faceB, bool withCentres) const {
    const auto isLeftOut = [withCentres](const NodePreDefine& node) {
        return !withCentres && node.HasFlags(NodeType::CenterMinus);
    };
    NodeMatch match;
    // Carries the best squared distance from one node of this face to the next.
    float best = kAnyDistance;
    for (NodePreDefine& a : nodes) {
        if (isLeftOut(a)) continue;
        const Vec3 point = faceB.InverseTransformPoint(a.worldPosition());
        const auto flatDistance = [&](const NodePreDefine& node) {
            // A node left out gets the greatest float, which the strict test in Nearest can never
            // accept.
            return isLeftOut(node) ? kAnyDistance : SqrLength(Vec2(node.Position - point));
        };
        // With `best` as the limit, a result means a strictly closer pair, so the first of equal
        // pairs is kept.
        NodePreDefine* b = Nearest(faceB.nodes, best, flatDistance);
        if (b == nullptr) continue;
        best = flatDistance(*b);
        // The lattice is taken to run on past B's real nodes. With nodeB at x 0.5 and the point at
        // 3.7, three steps lead to 3.5 and the x offset is -0.2. The z part is the full depth gap,
        // although it played no part in the choice.
        const Vec3 onLattice(StepTowards(b->Position.x, point.x), StepTowards(b->Position.y, point.y), b->Position.z);
        match = {&a, b, onLattice - point};
    }
    return match;
}

std::vector<Vec3> FaceObject::GetLocalZ() const {
    constexpr float kOtherDepth = 0.01f;
    if (nodes.empty()) return {};
    std::vector<Vec3> samples{nodes.front().Position};
    // Gives one sample for a flat face and two at most, however many depths there are.
    const auto deeper = std::ranges::find_if(
        nodes, [&](const NodePreDefine& node) { return std::abs(node.Position.z - samples[0].z) >= kOtherDepth; });
    if (deeper != nodes.end()) samples.push_back(deeper->Position);
    return samples;
}

}  // namespace kv
