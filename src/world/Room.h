#pragma once

#include <cstdint>
#include <vector>

namespace kv::Terrain {

/// The saved form of one terrain tile.
struct Room {
    std::uint8_t id = 0;      ///< Index of its template within the family.
    std::uint8_t height = 0;  ///< In steps of 0.4.
    std::uint8_t color = 0;
    std::uint8_t node = 0;  ///< The family.
    std::int16_t gX = 0;    ///< The origin cell.
    std::int16_t gY = 0;

    bool operator==(const Room&) const = default;
    static void Layout(auto& io, auto& self) { io(self.id, self.height, self.color, self.node, self.gX, self.gY); }
};

/// The saved terrain. Reading checks neither its size nor that the tiles cover it.
struct RoomList {
    std::int32_t xCount = 0;
    std::int32_t yCount = 0;
    std::vector<Room> rooms;

    bool operator==(const RoomList&) const = default;
    static void Layout(auto& io, auto& self) { io(self.xCount, self.yCount, self.rooms); }
};

}  // namespace kv::Terrain
