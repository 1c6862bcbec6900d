#pragma once

#include "platform/gui/UiRect.h"
#include "platform/gui/events/Handlers.h"

namespace kv {

/// Moves a larger rectangle inside its parent by dragging and by the wheel, with inertia and soft ends. Give the parent
/// a "Mask", and something that blocks the pointer.
///
///     "ScrollView": {"content": "list", "horizontal": false, "thumb": "thumb"}
class ScrollView : public Component,
                   public IPotentialDrag,
                   public IBeginDrag,
                   public IDrag,
                   public IEndDrag,
                   public IScroll {
public:
    void Describe(Fields& fields) override;
    void AfterUpdate() override;
    void OnDisable() override;
    void OnPotentialDrag(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnScroll(PointerEvent& event) override;

    void StopMovement() { velocity = 0; }

    Handle<UiRect> content;
    bool horizontal = false;  ///< It scrolls along one axis.

private:
    [[nodiscard]] int Axis() const { return horizontal ? 0 : 1; }
    /// How far the content, at `position`, lies beyond its nearer end; 0 between the ends.
    [[nodiscard]] float Overshoot(float position) const;
    [[nodiscard]] float PointerAlongAxis(const PointerEvent& event) const;
    void Coast(float seconds);
    void ShowThumb() const;

    Handle<UiRect> thumb;  ///< Spans the share of its parent that is in view; hidden when all is.
    bool dragging = false;
    float grabOffset = 0;  ///< The content's position less the pointer's, when the drag began.
    float lastPosition = 0;
    float velocity = 0;  ///< Canvas units a second.
};

}  // namespace kv
