#pragma once

#include <span>

#include "model/Piece.h"
#include "platform/render/Image.h"

namespace kv::bake {

inline constexpr float kPortraitYaw = 215;  ///< Looks at the front and the right side.

/// The bricks seen from above, filling a square whose background is transparent. The scene must
/// hold nothing else. Blank without a display.
[[nodiscard]] Image DrawPortrait(std::span<const PieceNetwork> parts, int side, float yaw = kPortraitYaw);

}  // namespace kv::bake
