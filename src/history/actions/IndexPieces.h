#pragma once

#include <vector>

#include "model/Bricks.h"
#include "model/IndexPiece.h"

// Names for bricks and nodes that hold in a replay, and after a terrain edit has been undone: that makes new tiles.
namespace kv {

class NodePreDefine;

namespace IndexPieces {

[[nodiscard]] IndexPiece From(const PieceObject& brick);
[[nodiscard]] std::vector<IndexPiece> From(const Bricks& bricks);
/// Null when it names nothing that stands in the scene.
[[nodiscard]] PieceObject* To(IndexPiece index);
/// Empty unless all of them stand in the scene.
[[nodiscard]] Bricks To(const std::vector<IndexPiece>& indices);

}  // namespace IndexPieces

struct IndexNode {
    IndexPiece brick;
    std::uint8_t face = 0;
    std::int16_t node = 0;

    [[nodiscard]] static IndexNode From(const NodePreDefine& node);
    /// Null when it names nothing that stands in the scene.
    [[nodiscard]] NodePreDefine* Find() const;

    bool operator==(const IndexNode&) const = default;
};

}  // namespace kv
