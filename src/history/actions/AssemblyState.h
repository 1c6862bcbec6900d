#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "history/actions/IndexPieces.h"
#include "platform/math/Vector.h"

namespace kv::Replay {

/// What a connection or a cut changes besides the joints, for its undo to put back exactly. That includes the order of
/// a model's bricks and of a brick's neighbours: later actions depend on both, and a replay never sees the undo.
class AssemblyState {
public:
    /// Stops the rotors of the models of `touched` and runs `change`, which returns one brick for each thing it moved.
    void Record(const Bricks& touched, const std::function<Bricks()>& change);

    /// Call while the things that moved are apart.
    void RestorePositions() const;
    /// Call once the joints are as they were.
    void RestoreOrder() const;

private:
    using Order = std::vector<IndexPiece>;

    std::vector<std::pair<IndexPiece, Vec3>> positions;
    std::vector<Order> models;
    std::vector<std::pair<IndexPiece, Order>> neighbours;
};

}  // namespace kv::Replay
