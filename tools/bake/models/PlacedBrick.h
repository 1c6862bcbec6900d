#pragma once

#include <array>
#include <cstdint>
#include <glm/mat3x3.hpp>
#include <string>

#include "bake/bricks/BrickIndex.h"
#include "model/Piece.h"

namespace kv::bake {

/// Quarter turns and mirrors: all its entries are whole, so places stay exact.
using Turn = glm::mat3;

[[nodiscard]] Turn YawTurn(int degrees);

/// One brick of a model's plan.
struct PlacedBrick {
    const BrickType* type = nullptr;
    Turn turn{1};
    Vec3 center = kZero;  ///< Of its block.
    int color = 0;
    int decal = 0;
    Vec3 decalSide = kForward;  ///< In the model's space, as is `decalDown`.
    Vec3 decalDown = kDown;
    std::array<std::uint8_t, 3> stats{};
    bool carBase = false;
    bool mayLieLoose = false;
    std::string place;  ///< The line that it comes from.

    /// The room that it is placed by.
    [[nodiscard]] Bounds Block() const;
    [[nodiscard]] Vec3 Up() const { return turn * kUp; }
    void PutCornerAt(Vec3 corner);
    /// Turned or mirrored about the origin, then moved. A mirror may change the type.
    [[nodiscard]] PlacedBrick Moved(const Turn& by, Vec3 offset) const;
    /// Its line, key and place, for messages.
    [[nodiscard]] std::string Label() const;
    /// Without connections.
    [[nodiscard]] Piece Record() const;
};

}  // namespace kv::bake
