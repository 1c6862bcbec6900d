#pragma once

#include "model/Piece.h"
#include "platform/gui/Sprite.h"

namespace kv {

/// Draws a brick alone, with the palette's camera, into a new picture as wide as the strip's cells for that many lanes.
/// No sprite for a type that does not exist.
[[nodiscard]] Sprite DrawBrickPicture(Piece record, int lanes);

}  // namespace kv
