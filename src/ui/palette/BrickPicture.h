#pragma once

#include "model/Piece.h"
#include "platform/gui/Sprite.h"

namespace kv {

/// Draws a brick alone, with the palette's camera, into a new picture as wide as the strip's cells for that many lanes.
/// `aspect` is its width over its height. No sprite for a type that does not exist.
[[nodiscard]] Sprite DrawBrickPicture(Piece record, int lanes, float aspect);

}  // namespace kv
