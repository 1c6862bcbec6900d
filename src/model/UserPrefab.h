#pragma once

#include "model/Piece.h"

namespace kv {

/// What the player keeps in one user model slot.
struct UserPrefab {
    static constexpr std::uint8_t kSingleBrick = 0;
    static constexpr std::uint8_t kModel = 2;  ///< Any type but kSingleBrick reads as a model.

    std::uint8_t id = 0;  ///< The slot.
    std::uint8_t type = kSingleBrick;
    Piece piece;
    PieceNetwork network;
    std::int32_t selected = 0;  ///< Index in `network` of the brick that the player picked. Unchecked when read.

    [[nodiscard]] bool IsModel() const { return type != kSingleBrick; }

    bool operator==(const UserPrefab&) const = default;
    static void Layout(auto& io, auto& self) {
        io(self.id, self.type);
        if (self.IsModel()) {
            io(self.network, self.selected);
        } else {
            io(self.piece);
        }
    }
};

}  // namespace kv
