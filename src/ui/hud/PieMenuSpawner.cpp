/*
 * Opens, lays out and closes the menu, and finds the entry under the pointer. Show remembers the
 * HUD's state, collects the entries and places their buttons; Close gives the state back. Pressing
 * and releasing only recolour captions, while a click closes the menu and then runs the command.
 * The list of shown entries is shared by layout, hit test and highlight, and it outlives closing.
 */
#include "ui/hud/PieMenuSpawner.h"

#include <algorithm>

#include "model/GameManager.h"
#include "platform/device/Screen.h"
#include "platform/gui/Text.h"
#include "platform/scene/Fields.h"
#include "ui/hud/UIManager.h"

namespace kv {
namespace {

constexpr Color kPressedCaption{0.1f, 0.78f, 0.33f, 1};
constexpr Color kPlainCaption{0.11f, 0.49f, 0.7f, 1};
constexpr float kLockAfterClick = 0.2f;  ///< Seconds.

}  // namespace

void PieMenuSpawner::Describe(Fields& fields) {
    fields.Required("buttons", buttons);
    fields.Required("hub", hub);
}

void PieMenuSpawner::ShowAtCenter() {
    Show(glm::floor(Screen::Size() / 2.0f), true);
}

void PieMenuSpawner::Show(Vec2 screenPoint, bool center) {
    UIManager& hud = *GameManager::UI();
    // Showing an open menu closes it, so one gesture can serve for both.
    if (hud.HasAnyFlags(UIState::PieMenu)) return Close();
    if (hud.HasAnyFlags(UIState::AnyTouchPanel)) return;
    // Saved before the state changes; afterwards it would hold PieMenu itself and Close would
    // reopen the menu.
    laststateUI = hud.State();
    hud.SetState(UIState::PieMenu);

    // The old entries are hidden while the list still names them. Once it is replaced, a button
    // missing from the new list would stay visible.
    for (const ButtonName name : lstButton) ButtonOf(name).Object().SetActive(false);
    lstButton = CollectEntries();
    for (const ButtonName name : lstButton) ButtonOf(name).Object().SetActive(true);
    Highlight(ButtonName::End);
    Spawn(screenPoint, center);
}

void PieMenuSpawner::Close() {
    UIManager& hud = *GameManager::UI();
    // Default doubles as "nothing remembered" and falls back to the HUD's default state. The
    // exchange keeps an old state from being restored twice.
    const UIState before = std::exchange(laststateUI, UIState::Default);
    hud.SetState(before == UIState::Default ? hud.DefaultState() : before);
}

// Starts at the top and runs clockwise. With four entries the radius is 55 and the stretch 2, so
// entry 0 lies at (0, 55) and entry 1 at (110, 0). A single entry sits on the point itself.
Vec2 PieMenuSpawner::OffsetOf(int index, int count) {
    if (count < 2) return {0, 0};
    const float radius = count == 2 ? 45 : count <= 4 ? 55 : 65;
    const float stretch = count == 2 ? 1.9f : 2;
    const float angle = 2 * kPi * static_cast<float>(index) / static_cast<float>(count);
    return {stretch * radius * std::sin(angle), radius * std::cos(angle)};
}

void PieMenuSpawner::Spawn(Vec2 screenPoint, bool center) {
    const float scale = GameManager::UI()->ScaleFactor();
    const int count = static_cast<int>(lstButton.size());
    Vec2 point = screenPoint / scale;
    for (int i = 0; i < count && !center; ++i) {
        const Vec2 offset = OffsetOf(i, count);
        const Vec2 reach = ButtonOf(lstButton[i]).Size() / 2.0f;
        // Shifts the whole menu until this button fits, and the next button starts from the
        // shifted point. On a canvas 800 wide, a point at 700 with offset 110 and half width 40
        // gives 810, is held to 760, and moves the point to 650.
        point = glm::max(glm::min(point + offset, Screen::Size() / scale - reach), reach) - offset;
    }
    for (int i = 0; i < count; ++i) ButtonOf(lstButton[i]).position = point + OffsetOf(i, count);
    hub->position = point;
    hub->Object().SetActive(count > 1);
}

Text& PieMenuSpawner::CaptionOf(ButtonName name) const {
    // Takes the first Text below the button, so each button needs at least one.
    return *ButtonOf(name).Object().GetAllBelow<Text>().front();
}

PieMenuSpawner::ButtonName PieMenuSpawner::EntryAt(Vec2 screenPoint) const {
    const auto found =
        std::ranges::find_if(lstButton, [&](ButtonName name) { return ButtonOf(name).Contains(screenPoint); });
    return found == lstButton.end() ? ButtonName::End : *found;
}

void PieMenuSpawner::Highlight(ButtonName pressed) const {
    for (const ButtonName name : lstButton) CaptionOf(name).color = name == pressed ? kPressedCaption : kPlainCaption;
}

void PieMenuSpawner::OnPointerDown(PointerEvent& event) {
    Highlight(EntryAt(event.position));
}

void PieMenuSpawner::OnPointerUp(PointerEvent&) {
    Highlight(ButtonName::End);
}

void PieMenuSpawner::OnPointerClick(PointerEvent& event) {
    // Closing comes first because a command may set a HUD state of its own, as ShowSaveLoad does,
    // and Close would overwrite it.
    Close();
    if (event.clickCount == 1) DoAction(EntryAt(event.position));
    InputManager::Lock(kLockAfterClick);
}

}  // namespace kv
