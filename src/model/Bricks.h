#pragma once

#include <vector>

#include "platform/core/Handle.h"

namespace kv {

class PieceObject;

/// Living bricks, for the length of a call.
using Bricks = std::vector<PieceObject*>;
/// Bricks that are kept, and may be destroyed meanwhile.
using BrickHandles = std::vector<Handle<PieceObject>>;

[[nodiscard]] BrickHandles ToHandles(const Bricks& bricks);
/// Those that still exist, in order.
[[nodiscard]] Bricks Living(const BrickHandles& handles);

}  // namespace kv
