#pragma once

#include <span>

#include "platform/gui/events/Raycaster.h"

/// What the pointer is over in this frame.
namespace kv::Pointing {

/// Controls first, then the scene from near to far.
[[nodiscard]] std::span<const RaycastResult> Hits();
/// A control or a panel lies under it.
[[nodiscard]] bool IsOverInterface();
/// It is beyond the palette's left edge.
[[nodiscard]] bool IsOverPalette();

}  // namespace kv::Pointing
