/*
 * Rebinds keys by polling. A click on a row hands it to BeginRemap, which keeps it in
 * currentRemap; while that is set, Update waits for a pressed key, passes it to Assign and lets
 * EndRemap clear the row. The rows hold no key of their own but read and write the current Keymap,
 * so a change lands there before OnSave. Refresh has to follow a change of keys or of
 * currentRemap, since it is what rewrites the rows and the hint.
 */
#include "ui/menus/ControlsCanvas.h"

#include "editor/Keymap.h"
#include "history/SaveLoadGame.h"
#include "model/Sound.h"
#include "platform/gui/Text.h"
#include "platform/input/Input.h"
#include "platform/scene/Fields.h"
#include "ui/Overlay.h"

namespace kv {
namespace {

/// Keys with a fixed meaning in the build scene.
bool IsReserved(KeyCode key) {
    return key == KeyCode::Return || key == KeyCode::LeftControl || key == KeyCode::RightControl;
}

}  // namespace

void ControlsRemapButton::Describe(Fields& fields) {
    fields.Required("keyText", keyText);
    fields.Required("listening", listening);
    fields("prefix", prefix);
    fields.Action("OnButtonClicked", [this] { Object().GetAbove<ControlsCanvas>()->BeginRemap(*this); });
}

KeyCode& ControlsRemapButton::Key() const {
    // The object's name is the lookup key, so renaming a row's object breaks its binding and trips
    // the assert.
    KeyCode* key = Keymap::Current().Find(Object().name);
    KV_ASSERT(key != nullptr);
    return *key;
}

void ControlsRemapButton::Refresh(bool isListening) const {
    keyText->text = prefix + std::string(isListening ? "?" : KeyName(Key()));
    listening->SetActive(isListening);
}

ControlsCanvas& ControlsCanvas::Spawn() {
    return SceneOverlay<ControlsCanvas>("Buildscene/ControlsCanvas");
}

void ControlsCanvas::Describe(Fields& fields) {
    fields.Required("container", container);
    fields.Required("hint", hint);
    fields.Action("OnReset", [this] { OnReset(); });
    fields.Action("OnSave", [this] { OnSave(); });
    fields.Action("OnClose", [this] { OnClose(); });
}

void ControlsCanvas::Show(std::function<void()> callback) {
    returnCallback = std::move(callback);
    Object().SetActive(true);
    Keymap::Load();
    EndRemap();
}

void ControlsCanvas::BeginRemap(ControlsRemapButton& button) {
    currentRemap = button;
    Refresh();
}

void ControlsCanvas::EndRemap() {
    currentRemap = nullptr;
    Refresh();
}

void ControlsCanvas::Update() {
    const KeyCode key = Input::PressedKey();
    // A reserved key is passed over and the row goes on listening. Escape and the left mouse
    // button end the remap with the old key kept.
    if (!currentRemap || key == KeyCode::None || IsReserved(key)) return;
    if (key != KeyCode::Escape && key != KeyCode::MouseLeft) Assign(key);
    EndRemap();
}

void ControlsCanvas::Assign(KeyCode key) const {
    // Read before the loop, as Key() refers into the keymap itself. With A on Q and B on E,
    // pressing E for A gives B the freed Q, and then A gets E; a row with another prefix keeps its
    // E.
    const KeyCode freed = currentRemap->Key();
    for (const ControlsRemapButton* other : container->GetAllBelow<ControlsRemapButton>()) {
        if (other->Key() == key && other->CompetesWith(*currentRemap)) other->Key() = freed;
    }
    currentRemap->Key() = key;
    Sound::Play(AudioName::click_2);
}

void ControlsCanvas::Refresh() const {
    for (const ControlsRemapButton* button : container->GetAllBelow<ControlsRemapButton>()) {
        button->Refresh(currentRemap && button == currentRemap);
    }
    hint->text = currentRemap ? "Press the new key, or Escape to cancel" : "Choose an action to change its key";
}

void ControlsCanvas::OnReset() {
    Sound::Play(AudioName::clear);
    if (!Keymap::Reset()) SaveLoadGame::ReportFailure();
    EndRemap();
}

void ControlsCanvas::OnSave() {
    Sound::Play(AudioName::clear);
    if (!Keymap::Current().Save()) SaveLoadGame::ReportFailure();
    EndRemap();
}

void ControlsCanvas::OnClose() {
    Keymap::Load();
    Object().SetActive(false);
    Sound::Play(AudioName::drop_back);
    if (returnCallback) returnCallback();
}

}  // namespace kv
