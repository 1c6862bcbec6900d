#include "platform/gui/HoldKeys.h"

#include <algorithm>

#include "platform/core/ProcessState.h"
#include "platform/gui/Placement.h"
#include "platform/gui/events/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/scene/Fields.h"

namespace kv {
namespace {

ProcessState<std::vector<Handle<HoldKeys>>> holding;

PointerEvent FingerOn(SceneObject& control) {
    const Vec2 center = Placement::Of(control).ScreenRect().Center();
    return {.position = center, .pressPosition = center, .clickCount = 1, .hovered = control, .pressed = control};
}

}  // namespace

void HoldKeys::Describe(Fields& fields) {
    const std::optional<DataNode> names = fields.Take("keys");
    if (!names) return;
    for (const DataNode& name : names->Items()) {
        const std::optional<KeyCode> key = KeyFromName(name.AsString());
        if (!key) name.Fail("no such key");
        keys.push_back(*key);
    }
}

void HoldKeys::Update() {
    const bool wanted = std::ranges::any_of(keys, [](KeyCode key) { return Input::IsHeld(key); });
    if (wanted == held) return;
    if (wanted) {
        held = true;
        holding->emplace_back(*this);
        Press();
        return;
    }
    Release();
    // Two controls may write one value, as left and right do: what is still held takes over again.
    for (const HoldKeys* other : std::vector(*holding)) {
        if (other) other->Press();
    }
}

void HoldKeys::OnDisable() {
    if (held) Release();
}

void HoldKeys::Press() const {
    PointerEvent event = FingerOn(Object());
    EventSystem::Send(&Object(), &IPointerDown::OnPointerDown, event);
}

void HoldKeys::Release() {
    held = false;
    std::erase_if(*holding, [this](const HoldKeys* entry) { return entry == this || entry == nullptr; });
    // Not through the event system, which passes over a control that has just been switched off.
    PointerEvent event = FingerOn(Object());
    for (IPointerUp* handler : Object().GetAll<IPointerUp>()) handler->OnPointerUp(event);
}

}  // namespace kv
