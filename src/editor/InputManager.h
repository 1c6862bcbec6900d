#pragma once

#include "platform/input/KeyCode.h"
#include "platform/scene/Component.h"

namespace kv {

/// Turns keys into the editor's commands, runs the clock of the input lock, and gives each new brick its pointer
/// handler. It sits on the scene's hub.
class InputManager final : public Component {
public:
    /// What keys and presses on bricks mean at the moment.
    enum class SceneType {
        StartScene,  ///< Nothing: the scene is loading, or the save-slot screen is open.
        LocalScene,  ///< Editing.
        TestDrive,
        Helicopter,
        LiveMode,
        Replay,
    };

    /// Turns undo, redo and duplicate on, and the camera's keys off. It cannot be rebound.
    static constexpr KeyCode kLeftControl = KeyCode::LeftControl;

    [[nodiscard]] static InputManager* Instance();

    /// StartScene in a scene that has no router.
    [[nodiscard]] static SceneType State();
    static void SetState(SceneType state);

    /// Replaces the running lock, also by a shorter one.
    static void Lock(float seconds);
    [[nodiscard]] static bool IsLocked();

    /// The chooser, the rotation panel or the pie menu is open.
    [[nodiscard]] static bool IsBusy();
    /// Closes the front one of them.
    static void CloseBusy();
    /// Closes what is open; else opens the selected brick's pie menu.
    static void Enter();
    /// Closes what is open; else deselects and opens the scene's pie menu.
    static void Escape();

    void OnCreate() override;
    void Update() override;

private:
    void RouteKeys() const;

    SceneType state = SceneType::StartScene;
    bool hasKeyboard = false;
};

}  // namespace kv
