#pragma once

#include <array>
#include <optional>
#include <vector>

#include "model/Piece.h"
#include "platform/storage/Files.h"

namespace kv {

struct BrickList;

/// What the brick shop has on offer, and the file that keeps it.
namespace ShopStock {

inline constexpr int kMaxProducts = 40;

/// Different types of the catalogue with random stats; none of the two draws before, where the catalogue is big enough.
[[nodiscard]] std::vector<Piece> Draw(const BrickList& catalogue, int colorId);
/// Deals `points` out to accel, boost and energy, as far as they can hold them.
[[nodiscard]] std::array<int, 3> DealStats(int points);

/// None when there is no file, or a damaged one, which is set aside.
[[nodiscard]] std::optional<std::vector<Piece>> Load();
[[nodiscard]] FileChange AsFile(std::vector<Piece> offers);

}  // namespace ShopStock

}  // namespace kv
