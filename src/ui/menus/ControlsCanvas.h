#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/input/KeyCode.h"
#include "platform/scene/Component.h"

namespace kv {

class Text;

/// One row of the key-binding screen. Its object bears the name of the Keymap field that it binds.
class ControlsRemapButton final : public Component {
public:
    void Describe(Fields& fields) override;

    /// In the current keymap.
    [[nodiscard]] KeyCode& Key() const;
    /// Actions that are held with a modifier may share a key with those that are not.
    [[nodiscard]] bool CompetesWith(const ControlsRemapButton& other) const { return prefix == other.prefix; }
    void Refresh(bool isListening) const;

private:
    Handle<Text> keyText;
    Handle<SceneObject> listening;
    std::string prefix;
};

/// The key-binding screen: choose an action, then press its new key. An action that had the key gets the old one.
class ControlsCanvas final : public Component {
public:
    [[nodiscard]] static ControlsCanvas& Spawn();

    void Show(std::function<void()> callback);
    void BeginRemap(ControlsRemapButton& button);

    void Describe(Fields& fields) override;
    void Update() override;

private:
    void Assign(KeyCode key) const;
    void EndRemap();
    void Refresh() const;
    void OnReset();
    void OnSave();
    void OnClose();

    Handle<SceneObject> container;
    Handle<Text> hint;
    Handle<ControlsRemapButton> currentRemap;
    std::function<void()> returnCallback;
};

}  // namespace kv
