#pragma once

#include "model/PieceObject.h"
#include "platform/core/Assert.h"

namespace kv {

/// Walks breadth first over connections. It marks the bricks that it reaches on the bricks themselves, so that it
/// never searches a set, and takes the marks away when it ends. Walks on the same bricks cannot overlap in time.
class BrickWalk {
public:
    BrickWalk() = default;
    BrickWalk(const BrickWalk&) = delete;
    BrickWalk& operator=(const BrickWalk&) = delete;
    ~BrickWalk() {
        for (const PieceObject* brick : reached) brick->walk = nullptr;
    }

    /// The bricks that `start` reaches over the connections for which `follows(brick, connection)` holds, in the order
    /// first reached, the start first. It asks about every connection of a reached brick, also those to bricks reached
    /// already. Bricks that an earlier call reached are neither listed nor entered again; none when the start is one.
    template <class Follows>
    Bricks From(PieceObject& start, Follows follows) {
        const std::size_t first = reached.size();
        if (!Reach(start)) return {};
        for (std::size_t i = first; i < reached.size(); ++i) {
            const PieceObject& brick = *reached[i];
            for (const ConnectionFaceDefine& connection : brick.Connections()) {
                if (follows(brick, connection)) Reach(*connection.neighbour);
            }
        }
        return {reached.begin() + static_cast<std::ptrdiff_t>(first), reached.end()};
    }

    /// By any call so far.
    [[nodiscard]] bool HasReached(const PieceObject& brick) const { return brick.walk == this; }

private:
    bool Reach(PieceObject& brick) {
        if (HasReached(brick)) return false;
        KV_ASSERT(brick.walk == nullptr);
        brick.walk = this;
        reached.push_back(&brick);
        return true;
    }

    Bricks reached;
};

}  // namespace kv
