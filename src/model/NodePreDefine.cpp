/*
 * Places a node in the world through its face, marks it as used and decides which nodes may join.
 * The connection rules read only the type bits of the two nodes, not their positions.
 */
#include "model/NodePreDefine.h"

#include "model/FaceObject.h"
#include "model/MathHelper.h"

namespace kv {

using enum NodeType;

Vec3 NodePreDefine::worldPosition() const {
    return owner->TransformPoint(Position);
}

Vec3 NodePreDefine::worldDirection() const {
    return owner->worldDirection();
}

Quat NodePreDefine::worldRotation() const {
    return owner->worldRotation() * Euler(0, 0, eulerZ);
}

void NodePreDefine::SetWorldRotation(Quat rotation) {
    // The roll is taken off here because worldRotation adds it again.
    owner->SetRotation(rotation * Euler(0, 0, -eulerZ));
}

void NodePreDefine::SetWorldUp(Vec3 up) {
    SetWorldRotation(LookRotation(worldDirection(), up));
}

void NodePreDefine::SetConnected(bool connected) {
    const auto mark = [connected](NodePreDefine& node) {
        node.Type = connected ? node.Type | NodeType::Connected : node.Type & ~NodeType::Connected;
    };
    mark(*this);
    if (!HasFlags(Minus_Minus)) return;
    // Marks the twin directly: calling SetConnected on it could come back to this node without
    // end.
    if (NodePreDefine* twin = opposite(); twin != nullptr && twin->HasFlags(Minus_Minus)) mark(*twin);
}

NodePreDefine* NodePreDefine::opposite() const {
    constexpr float kSqrDepthTolerance = 0.01f;
    const FaceObject* back = owner->opposite();
    NodePreDefine* twin = back != nullptr ? back->FindNode2d(worldPosition(), FaceObject::kSameSpot) : nullptr;
    if (twin == nullptr) return nullptr;
    const float sqrDepth = SqrLength(twin->worldPosition() - worldPosition());
    // Compares squares: 0.0625 give or take 0.01 accepts a distance from about 0.23 to 0.27.
    return MathHelper::Approximately(sqrDepth, kStudHeight * kStudHeight, kSqrDepthTolerance) ? twin : nullptr;
}

bool NodePreDefine::ConnectOnlyPossiblePM(const NodePreDefine& other) const {
    // Tested before the Connected check below, so a half socket takes a stud even when either is
    // in use.
    if ((HasFlags(Half_Minus) && other.HasFlags(Plus)) || (other.HasFlags(Half_Minus) && HasFlags(Plus))) return true;
    const NodeType both = Type | other.Type;
    if (kv::HasAny(both, None | NodeType::Connected)) return false;
    return kv::HasFlags(both, Plus_Minus) || kv::HasFlags(both, Plu2s_Minu2s) || kv::HasFlags(both, RailP_RailM);
}

bool NodePreDefine::ConnectDisconnectPossibleMM(const NodePreDefine& other) const {
    constexpr NodeType kDecisive = None | Plus_Minus | Dual | Plu2s_Minu2s;
    // The mask leaves Connected out, so used nodes pass. A pin hole (10) and a socket (2) give 10;
    // two plain sockets give 2 and fail.
    return ((Type | other.Type) & kDecisive) == Minus_Minus && HasFlags(Minus) && other.HasFlags(Minus);
}

bool NodePreDefine::ConnectOnlyPossible(const NodePreDefine& other) const {
    return ConnectOnlyPossiblePM(other) || (ConnectDisconnectPossibleMM(other) && !Connected());
}

NodeHandle::NodeHandle(NodePreDefine* target) : face(target != nullptr ? &target->face() : nullptr), node(target) {}

}  // namespace kv
