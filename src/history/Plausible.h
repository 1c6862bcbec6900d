#pragma once

#include <algorithm>

#include "model/Piece.h"

namespace kv {

// Whether a pose from a file is one that the game could have written. Physics and drawing rely on that.

[[nodiscard]] inline bool IsPlausible(Vec3 position) {
    constexpr float kFarthest = 1e5f;
    return Length(position) < kFarthest;
}

[[nodiscard]] inline bool IsPlausible(Quat rotation) {
    constexpr float kTolerance = 0.05f;
    return std::abs(glm::length(rotation) - 1) < kTolerance;
}

[[nodiscard]] inline bool IsPlausible(const Piece& piece) {
    return piece.IsGround() || (IsPlausible(piece.pos) && IsPlausible(piece.rot));
}

template <class T>
[[nodiscard]] bool IsPlausible(const std::vector<T>& items);

[[nodiscard]] inline bool IsPlausible(const PieceNetwork& model) {
    return IsPlausible(model.pieces);
}

template <class T>
bool IsPlausible(const std::vector<T>& items) {
    return std::ranges::all_of(items, [](const T& item) { return IsPlausible(item); });
}

}  // namespace kv
