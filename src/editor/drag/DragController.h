#pragma once

#include "platform/gui/events/PointerEvent.h"

namespace kv {

class PieceObject;

/// The one drag of the selected brick, from the grab to where it comes to rest.
namespace DragController {

void BeginDrag(const PointerEvent& event, PieceObject& brick);
// Both do nothing while no drag is under way.
void Drag();
void EndDrag();

/// The first resting brick or tile under the pointer; null when there is none. Valid for this frame.
[[nodiscard]] const RaycastResult* GetFirstHitB();

}  // namespace DragController
}  // namespace kv
