/*
 * Switches a button's veil between three states as the pointer enters, presses, releases and
 * leaves. Leaving drops the pressed state, so a release outside marks no change.
 */
#include "editor/rotate/RotatePiece2D.h"

#include "history/actions/PositionAction.h"
#include "platform/scene/Fields.h"

namespace kv {
namespace {

constexpr Color kHoverVeil{1, 1, 1, 0.25f};
constexpr Color kPressedVeil{0.5f, 0.5f, 0.5f, 0.25f};

}  // namespace

void RotatePiece2D::Describe(Fields& fields) {
    fields.Required("image", image);
}

void RotatePiece2D::OnPointerDown(PointerEvent& event) {
    if (event.IsLeft() && state == ButtonState::Hover) SetState(ButtonState::Pressed);
}

void RotatePiece2D::OnPointerUp(PointerEvent& event) {
    if (state != ButtonState::Pressed) return;
    // Releasing any button ends the press, but only the left one counts as a change.
    if (event.IsLeft()) Replay::RotateAction::MarkChanged();
    SetState(ButtonState::Hover);
}

void RotatePiece2D::SetState(ButtonState value) {
    state = value;
    image->color = state == ButtonState::Pressed ? kPressedVeil : kHoverVeil;
    if (state == ButtonState::Normal) image->color.a = 0;
}

}  // namespace kv
