#pragma once

#include "editor/drag/DragData.h"
#include "platform/scene/Routine.h"

namespace kv {

/// Brings a dropped group to rest: it rises out of whatever it is in, then falls ever faster until it lands. A brick
/// that hangs on a pin or a side stud stays. With nowhere to land, the drag is taken back.
Routine CheckGrounded(DragData drag);

}  // namespace kv
