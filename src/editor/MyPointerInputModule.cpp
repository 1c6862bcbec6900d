/*
 * Reads the mouse once per ProcessMouseEvent and turns it into press, release, click, drag, drop,
 * hover and scroll events. Each button has a PointerEvent that lasts between frames and remembers
 * what was pressed, what is dragged and whether a click is still possible. The left one is filled
 * first and the others copy from it, so one raycast serves them all. A button's press and release
 * are handled before its drag.
 */
#include "editor/MyPointerInputModule.h"

#include <algorithm>
#include <utility>

#include "platform/core/Time.h"
#include "platform/gui/events/EventSystem.h"
#include "platform/input/Input.h"

namespace kv {
namespace {

constexpr float kDoubleClickWindow = 0.3f;  ///< Unscaled seconds.

using EventSystem::FindHandler;
using EventSystem::Send;
using EventSystem::SendUp;

}  // namespace

void MyPointerInputModule::ProcessMouseEvent() {
    ReadPointer();
    PointerEvent& left = pointerData.front();
    for (PointerEvent& event : pointerData) {
        ProcessButton(event);
        if (event.IsLeft()) Hover(left, left.currentRaycast.object);
        ProcessDrag(event);
    }
    if (SqrLength(left.scrollDelta) > 0) SendUp(left.currentRaycast.object, &IScroll::OnScroll, left);
}

void MyPointerInputModule::ReadPointer() {
    PointerEvent& left = pointerData.front();
    // Must run before the position is overwritten. The first read, or the first after
    // ClearSelection, has no earlier position, so its delta is zero instead of a jump.
    left.delta = std::exchange(tracking, true) ? Input::MousePosition() - left.position : Vec2(0, 0);
    left.position = Input::MousePosition();
    left.scrollDelta = Input::ScrollDelta();
    EventSystem::RaycastAll(left, lastRaycastResults);
    const auto first =
        std::ranges::find_if(lastRaycastResults, [](const RaycastResult& hit) { return hit.object.Get(); });
    // The first hit whose object still exists wins; with none, an empty result clears the one from
    // the last frame.
    left.currentRaycast = first == lastRaycastResults.end() ? RaycastResult() : *first;

    for (const PointerButton button : {PointerButton::Right, PointerButton::Middle}) {
        PointerEvent& event = pointerData[static_cast<std::size_t>(button)];
        // Set on each read, because ClearSelection resets the events.
        event.button = button;
        event.position = left.position;
        event.delta = left.delta;
        event.scrollDelta = left.scrollDelta;
        event.currentRaycast = left.currentRaycast;
        // Hover runs later and only on the left event, so this is the state before this frame's
        // update.
        event.hovered = left.hovered;
    }
}

void MyPointerInputModule::ProcessButton(PointerEvent& event) const {
    constexpr std::array kMouseButtons{MouseButton::Left, MouseButton::Right, MouseButton::Middle};
    const MouseButton button = kMouseButtons[static_cast<std::size_t>(event.button)];
    if (Input::WasPressed(button)) Press(event);
    // Press comes first, so a button that goes down and up within one frame still makes a click.
    if (Input::WasReleased(button)) Release(event);
}

void MyPointerInputModule::Press(PointerEvent& event) {
    event.eligibleForClick = true;
    event.delta = {0, 0};
    event.dragging = false;
    event.useDragThreshold = true;
    event.pressPosition = event.position;
    event.pressRaycast = event.currentRaycast;

    const Handle<SceneObject> under = event.currentRaycast.object;
    EventSystem::Select(FindHandler<ISelect>(under));
    Handle<SceneObject> pressed = SendUp(under, &IPointerDown::OnPointerDown, event);
    // When nothing takes the press, the click handler stands in, so a control that handles only
    // clicks can still be clicked.
    if (!pressed) pressed = FindHandler<IPointerClick>(under);

    const float now = Time::Unscaled();
    // Presses on one object at 1.0, 1.2 and 1.4 seconds count 1, 2, 3, since each restarts the
    // window; the next at 1.8 counts 1 again. lastPressed is needed because Release clears
    // `pressed`.
    const bool repeated = pressed.Get() == event.lastPressed.Get() && now - event.clickTime < kDoubleClickWindow;
    event.clickCount = repeated ? event.clickCount + 1 : 1;
    event.clickTime = now;
    event.pressed = event.lastPressed = pressed;
    event.rawPressed = under;
    event.dragged = FindHandler<IDrag>(under);
    Send(event.dragged, &IPotentialDrag::OnPotentialDrag, event);
}

void MyPointerInputModule::Release(PointerEvent& event) {
    const Handle<SceneObject> under = event.currentRaycast.object;
    Send(event.pressed, &IPointerUp::OnPointerUp, event);
    // A click needs the release over the same handler as the press. A drop is sent only when there
    // is no click and a drag is under way.
    if (event.eligibleForClick && event.pressed && event.pressed == FindHandler<IPointerClick>(under)) {
        Send(event.pressed, &IPointerClick::OnPointerClick, event);
    } else if (event.dragged && event.dragging) {
        SendUp(under, &IDrop::OnDrop, event);
    }
    event.eligibleForClick = false;
    event.pressed = event.rawPressed = nullptr;

    // The end of the drag follows the drop, and `dragged` is cleared only after it.
    if (event.dragging) Send(event.dragged, &IEndDrag::OnEndDrag, event);
    event.dragging = false;
    event.dragged = nullptr;
}

void MyPointerInputModule::ProcessDrag(PointerEvent& event) const {
    if (!event.IsMoving() || !event.dragged) return;
    if (!event.dragging) {
        if (event.useDragThreshold && Distance(event.pressPosition, event.position) < dragThreshold) return;
        Send(event.dragged, &IBeginDrag::OnBeginDrag, event);
        event.dragging = true;
    }
    // When the drag belongs to another object, such as a list around a button, the pressed one
    // gets its pointer up now and loses its click. Clearing `pressed` keeps Release from sending a
    // second up. If one object has both roles, its click stays possible.
    if (event.pressed.Get() != event.dragged.Get()) {
        Send(event.pressed, &IPointerUp::OnPointerUp, event);
        event.eligibleForClick = false;
        event.pressed = event.rawPressed = nullptr;
    }
    Send(event.dragged, &IDrag::OnDrag, event);
}

void MyPointerInputModule::ClearSelection() {
    // Hover needs the old event to leave what it was over, so it runs before the events are wiped.
    Hover(pointerData.front(), nullptr);
    pointerData.fill({});
    tracking = false;
    EventSystem::Select(nullptr);
}

}  // namespace kv
