/*
 * Turns drags and wheel notches into the content's position along one axis and keeps it moving
 * after release. Pointer events write the position at once; the update each frame then either
 * measures the speed of the drag or, without one, lets the content coast and spring back. Both
 * rest on one measure of how far a position lies beyond an end.
 */
#include "platform/gui/ScrollView.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/scene/Fields.h"

namespace kv {
namespace {

constexpr float kSpeedKeptPerSecond = 0.135f;
constexpr float kStopSpeed = 2;         ///< Canvas units a second.
constexpr float kSpeedFollowRate = 14;  ///< Per second: how quickly the fling speed follows the finger's.
constexpr float kSpringRate = 16;       ///< Per second: how quickly an overshoot dies away.
constexpr float kSettled = 0.05f;       ///< Canvas units.
constexpr float kMaxStretch = 60;       ///< Canvas units that a drag can pull beyond an end.
constexpr float kWheelNotch = 48;       ///< Canvas units.

}  // namespace

void ScrollView::Describe(Fields& fields) {
    fields("content", content);
    fields("horizontal", horizontal);
    fields("thumb", thumb);
}

void ScrollView::OnDisable() {
    dragging = false;
    StopMovement();
}

void ScrollView::OnPotentialDrag(PointerEvent& event) {
    // A press alone halts a fling, before it is known whether a drag follows.
    if (event.IsLeft()) StopMovement();
}

void ScrollView::OnBeginDrag(PointerEvent& event) {
    if (!event.IsLeft() || !content) return;
    dragging = true;
    lastPosition = content->position[Axis()];
    // Keeps the content from jumping to the pointer: content at 100 and pointer at 30 store 70, so
    // a pointer at 45 moves the content to 115.
    grabOffset = lastPosition - PointerAlongAxis(event);
}

void ScrollView::OnDrag(PointerEvent& event) {
    if (!event.IsLeft() || !dragging || !content) return;
    const float wanted = grabOffset + PointerAlongAxis(event);
    const float beyond = Overshoot(wanted);
    // Past an end the content follows at half speed at first, then ever less: 120 units beyond
    // show as 30, and kMaxStretch is approached but not reached.
    content->position[Axis()] = wanted - beyond + beyond * kMaxStretch / (std::abs(beyond) + 2 * kMaxStretch);
}

void ScrollView::OnEndDrag(PointerEvent& event) {
    if (event.IsLeft()) dragging = false;
}

void ScrollView::OnScroll(PointerEvent& event) {
    if (!content || dragging) return;
    const float notches = horizontal ? event.scrollDelta.y - event.scrollDelta.x : -event.scrollDelta.y;
    const float wanted = content->position[Axis()] + notches * kWheelNotch;
    // Unlike a drag, the wheel stops dead at the ends.
    content->position[Axis()] = wanted - Overshoot(wanted);
    StopMovement();
}

void ScrollView::AfterUpdate() {
    const float seconds = Time::UnscaledDelta();
    // The drag speed below is divided by the elapsed time, so a frame of no length must end here.
    if (!content || seconds <= 0) return;
    if (dragging) {
        const float position = content->position[Axis()];
        velocity = Lerp(velocity, (position - lastPosition) / seconds, seconds * kSpeedFollowRate);
        lastPosition = position;
    } else {
        Coast(seconds);
    }
    ShowThumb();
}

void ScrollView::Coast(float seconds) {
    float& position = content->position[Axis()];
    position += velocity * seconds;
    const float beyond = Overshoot(position);
    const float spring = std::exp(-kSpringRate * seconds);
    // Removes a share of the overshoot that depends on the elapsed time, about 23% in 1/60 second,
    // and drops the last sliver at once because the decay alone would never reach the end.
    position -= std::abs(beyond) < kSettled ? beyond : beyond * (1 - spring);
    // Raising to the power of the elapsed time makes the slowdown the same at any frame rate;
    // beyond an end the speed dies much faster.
    velocity *= beyond == 0 ? std::pow(kSpeedKeptPerSecond, seconds) : spring * spring;
    if (std::abs(velocity) < kStopSpeed) StopMovement();
}

float ScrollView::Overshoot(float position) const {
    // Callers check `content` first; it must also have a parent, which serves as the view.
    const int axis = Axis();
    const float view = Placement::Of(*content->Object().Parent()).rect.Size()[axis];
    const float size = content->Size()[axis];
    const float pivot = content->pivot[axis];
    const float anchor = glm::mix(content->anchorMin[axis], content->anchorMax[axis], pivot) * view;
    // Content that is smaller than the view counts as filling it.
    const float span = std::max(size, view);
    // For a view of 100 and a content of 300 with pivot and anchors at 1, this is 300 - 100 = 200,
    // so positions run from 0 to 200.
    const float highest = span * pivot - anchor;
    return position - Clamp(position, highest - (span - view), highest);
}

float ScrollView::PointerAlongAxis(const PointerEvent& event) const {
    return Placement::Of(*content->Object().Parent()).ToLocal(event.position)[Axis()];
}

void ScrollView::ShowThumb() const {
    if (!thumb) return;
    const int axis = Axis();
    const Rect view = Placement::Of(*content->Object().Parent()).ScreenRect();
    const Rect whole = content->ScreenRect();
    const float length = whole.Size()[axis];
    thumb->Object().SetActive(length > view.Size()[axis] + 1);
    if (length <= 0) return;
    // The view's edges as shares of the content: with 300 pixels of content reaching from -200 to
    // 100 and a view from 0 to 100, the thumb spans 0.667 to 1.
    thumb->anchorMin[axis] = Clamp01((view.Min()[axis] - whole.Min()[axis]) / length);
    thumb->anchorMax[axis] = Clamp01((view.Max()[axis] - whole.Min()[axis]) / length);
}

}  // namespace kv
