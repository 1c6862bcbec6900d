/*
 * Fills and shows one shared alert, then polls the mouse each Update to highlight a button and
 * report a click. Both ways of showing it meet in Open, which resets the visible parts and notes
 * the frame. A click passes the alert and the button's index to the stored callback, which decides
 * whether to close it.
 */
#include "ui/AlertManager.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/gui/Text.h"
#include "platform/input/Input.h"
#include "platform/scene/Fields.h"
#include "ui/Overlay.h"

namespace kv {

AlertManager& AlertManager::Instance() {
    return SceneOverlay<AlertManager>("Buildscene/AlertCanvas");
}

bool AlertManager::IsActive() {
    const AlertManager* alert = Published<AlertManager>::Get();
    return alert && alert->Object().IsActive();
}

void AlertManager::Show(Callback callback, std::string text, std::string yes, std::string no) {
    Instance().ShowConfirm(std::move(callback), std::move(text), std::move(yes), std::move(no));
}

void AlertManager::Describe(Fields& fields) {
    fields.Required("buttons", buttons);
    fields.Required("txtButtons", txtButtons);
    fields.Required("highlight", highlight);
    fields.Required("txtContent", txtContent);
}

void AlertManager::ShowConfirm(Callback newCallback, std::string text, std::string yes, std::string no) {
    callback = std::move(newCallback);
    txtButtons[0]->text = std::move(yes);
    txtButtons[1]->text = std::move(no);
    Open(std::move(text), true);
}

// A callback kept from before cannot fire meanwhile, since Update ignores inactive buttons.
void AlertManager::ShowContentOnly(std::string content) {
    Open(std::move(content), false);
}

void AlertManager::Open(std::string content, bool withButtons) {
    txtContent->text = std::move(content);
    for (const UiRect* button : buttons) button->Object().SetActive(withButtons);
    highlight->Object().SetActive(false);
    // Noted on each opening, also when a callback reopens the alert: opened in frame 120, it takes
    // an answer from frame 121 on.
    openedFrame = Time::FrameCount();
    Object().SetActive(true);
}

void AlertManager::Close() {
    Object().SetActive(false);
}

void AlertManager::Update() {
    const auto hovered = std::ranges::find_if(buttons, [](const UiRect* button) {
        return button->Object().IsActive() && button->Contains(Input::MousePosition());
    });
    highlight->Object().SetActive(hovered != buttons.end());
    if (hovered == buttons.end()) return;
    highlight->position = (*hovered)->position;

    // The press that opened the alert does not also answer it.
    if (!callback || !Input::WasPressed(MouseButton::Left) || Time::FrameCount() == openedFrame) return;
    const Callback answer = callback;  // it may store another
    // The index is 0 for yes and 1 for no. The stored callback is not cleared, so if it leaves the
    // alert open, the next press on a button calls it again.
    answer(*this, static_cast<int>(hovered - buttons.begin()));
}

}  // namespace kv
