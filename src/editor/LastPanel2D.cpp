/*
 * Passes a left-button stroke to the registered listener; a down or drag that cannot be passed on,
 * and every pointer up, drops the listener and closes the panel.
 */
#include "editor/LastPanel2D.h"

namespace kv {

void LastPanel2D::Register(ILastPanelCallback& listener, UIState panel) {
    callback = &listener;
    Show(panel);
}

void LastPanel2D::UnRegister() {
    callback = nullptr;
    Close();
}

void LastPanel2D::OnPointerDown(PointerEvent& event) {
    if (!Forward(&ILastPanelCallback::PointerDown, event)) UnRegister();
}

void LastPanel2D::OnDrag(PointerEvent& event) {
    if (!Forward(&ILastPanelCallback::Drag, event)) UnRegister();
}

void LastPanel2D::OnPointerUp(PointerEvent& event) {
    // The result is ignored, because the release ends the stroke either way.
    Forward(&ILastPanelCallback::PointerUp, event);
    UnRegister();
}

bool LastPanel2D::Forward(void (ILastPanelCallback::*handler)(PointerEvent&), PointerEvent& event) {
    if (!callback || !event.IsLeft()) return false;
    (callback->*handler)(event);
    return true;
}

}  // namespace kv
