#pragma once

#include <cstdint>

#include "model/NodeType.h"
#include "platform/core/Handle.h"
#include "platform/math/Rotation.h"

namespace kv {

class FaceObject;

/// One point of a face where a brick can connect: a stud, a socket, a pin hole. It lives as long as its brick; keep a
/// NodeHandle, not a pointer.
class NodePreDefine {
public:
    NodePreDefine(FaceObject& face, int index, NodeType type, Vec3 position, float roll)
        : Type(type), Position(position), eulerZ(roll), index(static_cast<std::int16_t>(index)), owner(&face) {}

    NodeType Type;  ///< Only the Connected bit ever changes.
    Vec3 Position;  ///< Face space.
    float eulerZ;   ///< Degrees about the face's normal.

    [[nodiscard]] FaceObject& face() const { return *owner; }
    /// Its place in its face, as saved files name it.
    [[nodiscard]] std::int16_t Index() const { return index; }

    [[nodiscard]] Vec3 worldPosition() const;
    [[nodiscard]] Vec3 worldDirection() const;
    [[nodiscard]] Quat worldRotation() const;
    [[nodiscard]] Vec3 worldUp() const { return worldRotation() * kUp; }
    /// These turn the whole brick, or its model.
    void SetWorldRotation(Quat rotation);
    void SetWorldUp(Vec3 up);

    [[nodiscard]] bool HasFlags(NodeType all) const { return kv::HasFlags(Type, all); }
    [[nodiscard]] bool HasAny(NodeType any) const { return kv::HasAny(Type, any); }
    [[nodiscard]] bool Connected() const { return HasFlags(NodeType::Connected); }
    /// Both ends of a through hole are used and freed together.
    void SetConnected(bool connected);
    /// The node one stud's height behind this one, on the brick's opposite face; null when there is none.
    [[nodiscard]] NodePreDefine* opposite() const;

    /// The stud rule: a free stud and a free socket of one family.
    [[nodiscard]] bool ConnectOnlyPossiblePM(const NodePreDefine& other) const;
    /// The pin-joint rule: two sockets, at least one of them a pin hole, free or not.
    [[nodiscard]] bool ConnectDisconnectPossibleMM(const NodePreDefine& other) const;
    /// The stud rule, or the pin-joint rule while this node is free.
    [[nodiscard]] bool ConnectOnlyPossible(const NodePreDefine& other) const;

private:
    std::int16_t index;
    FaceObject* owner;
};

/// A checked pointer to a node: null once its brick is destroyed.
class NodeHandle {
public:
    NodeHandle() = default;
    NodeHandle(NodePreDefine* target);
    NodeHandle(NodePreDefine& target) : NodeHandle(&target) {}

    [[nodiscard]] NodePreDefine* Get() const { return face ? node : nullptr; }
    operator NodePreDefine*() const { return Get(); }
    NodePreDefine* operator->() const { return Get(); }
    NodePreDefine& operator*() const { return *Get(); }

private:
    Handle<Handled> face;
    NodePreDefine* node = nullptr;
};

}  // namespace kv
