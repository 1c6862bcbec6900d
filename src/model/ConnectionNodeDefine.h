#pragma once

#include "model/NodePreDefine.h"

namespace kv {

class PieceObject;

/// A pin joint that could be made, or undone. It moves nothing. It can be kept: once a brick is gone it does nothing.
class ConnectionNodeDefine {
public:
    static constexpr float Radius = 18;  ///< Canvas units within which its marker is picked.

    ConnectionNodeDefine(NodePreDefine& a, NodePreDefine& b, bool isDisconnect)
        : nodeA(a), nodeB(b), IsDisconnect(isDisconnect) {}

    /// The nodes' bricks; null when destroyed.
    [[nodiscard]] PieceObject* A() const;
    [[nodiscard]] PieceObject* B() const;

    void Excute() const { IsDisconnect ? Disconnect() : Connect(); }
    /// Does nothing when the nodes are joined already, or are no pin joint.
    void Connect() const;
    void Disconnect() const;

    NodeHandle nodeA;
    NodeHandle nodeB;
    bool IsDisconnect;
    Vec2 point{0, 0};  ///< Of its marker, from the canvas's bottom left. The chooser sets it.
};

}  // namespace kv
