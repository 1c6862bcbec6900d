#pragma once

#include "platform/gui/events/PointerEvent.h"

// A running component receives the events whose interfaces it derives from, for its own object and for the objects
// under it that have no such handler themselves.
namespace kv {

struct IPointerEnter {
    virtual ~IPointerEnter() = default;
    virtual void OnPointerEnter(PointerEvent& event) = 0;
};

struct IPointerExit {
    virtual ~IPointerExit() = default;
    virtual void OnPointerExit(PointerEvent& event) = 0;
};

struct IPointerDown {
    virtual ~IPointerDown() = default;
    virtual void OnPointerDown(PointerEvent& event) = 0;
};

/// Sent to the object that took the press: it needs IPointerDown or IPointerClick as well.
struct IPointerUp {
    virtual ~IPointerUp() = default;
    virtual void OnPointerUp(PointerEvent& event) = 0;
};

struct IPointerClick {
    virtual ~IPointerClick() = default;
    virtual void OnPointerClick(PointerEvent& event) = 0;
};

/// Sent with the press to the object that a drag would go to.
struct IPotentialDrag {
    virtual ~IPotentialDrag() = default;
    virtual void OnPotentialDrag(PointerEvent& event) = 0;
};

/// Needs IDrag on the same object, as does IEndDrag.
struct IBeginDrag {
    virtual ~IBeginDrag() = default;
    virtual void OnBeginDrag(PointerEvent& event) = 0;
};

struct IDrag {
    virtual ~IDrag() = default;
    virtual void OnDrag(PointerEvent& event) = 0;
};

struct IEndDrag {
    virtual ~IEndDrag() = default;
    virtual void OnEndDrag(PointerEvent& event) = 0;
};

struct IDrop {
    virtual ~IDrop() = default;
    virtual void OnDrop(PointerEvent& event) = 0;
};

struct IScroll {
    virtual ~IScroll() = default;
    virtual void OnScroll(PointerEvent& event) = 0;
};

/// A press makes such an object the selected one, which the keyboard's events below go to.
struct ISelect {
    virtual ~ISelect() = default;
    virtual void OnSelect(NavigationEvent& /*event*/) {}
    virtual void OnDeselect(NavigationEvent& /*event*/) {}
    /// Every frame.
    virtual void OnUpdateSelected(NavigationEvent& /*event*/) {}
};

struct IMove {
    virtual ~IMove() = default;
    virtual void OnMove(NavigationEvent& event) = 0;
};

struct ISubmit {
    virtual ~ISubmit() = default;
    virtual void OnSubmit(NavigationEvent& event) = 0;
};

struct ICancel {
    virtual ~ICancel() = default;
    virtual void OnCancel(NavigationEvent& event) = 0;
};

}  // namespace kv
