#pragma once

#include <array>
#include <vector>

#include "platform/gui/events/InputModule.h"

namespace kv {

/// Presses, clicks and drags of the one pointer. A finger reaches it as the mouse's left button.
class MyPointerInputModule : public InputModule {
public:
    /// What lay under the pointer this frame: canvases first, then the 3D view, nearest first.
    [[nodiscard]] const std::vector<RaycastResult>& LastRaycastResults() const { return lastRaycastResults; }

protected:
    void ProcessMouseEvent();
    /// Sends an exit to whatever is hovered, and forgets the pointer and the selection.
    void ClearSelection();

private:
    static constexpr int kButtonCount = 3;

    void ReadPointer();
    void ProcessButton(PointerEvent& event) const;
    static void Press(PointerEvent& event);
    static void Release(PointerEvent& event);
    void ProcessDrag(PointerEvent& event) const;

    std::array<PointerEvent, kButtonCount> pointerData;
    bool tracking = false;  ///< The records hold a position to measure the next move from.
    std::vector<RaycastResult> lastRaycastResults;
};

}  // namespace kv
