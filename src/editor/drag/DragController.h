#pragma once

#include <vector>

#include "platform/gui/events/PointerEvent.h"

namespace kv {

class PieceObject;

/// The one drag of the selected brick, from the grab to where it comes to rest.
namespace DragController {

void BeginDrag(const PointerEvent& event, PieceObject& brick);
/// Follows the pointer. False when the selection has vanished, which ends the drag.
bool Drag(const PointerEvent& event);
void EndDrag();

/// The first resting brick or tile under the pointer; null when there is none. Valid for this frame.
[[nodiscard]] const RaycastResult* GetFirstHitB();

}  // namespace DragController
}  // namespace kv
