#pragma once

#include <cstdint>

namespace kv {

/// How a recorded action names a brick (by its id) or a terrain tile (by its origin cell), in five bytes.
struct IndexPiece {
    bool isGround = false;
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int32_t uniqueIndex = 0;

    bool operator==(const IndexPiece&) const = default;
    static void Layout(auto& io, auto& self) {
        io(self.isGround);
        if (self.isGround) {
            io(self.x, self.y);
        } else {
            io(self.uniqueIndex);
        }
    }
};

}  // namespace kv
