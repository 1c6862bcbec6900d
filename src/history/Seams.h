#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Signal.h"
#include "platform/math/Vector.h"

// What the history needs from the folders above it. Each interface is found through Published<>, and may be missing.
namespace kv {

class Camera;
class PieceNetworkObject;

class IBuildCamera {
public:
    /// Its object is the one that start-up switches off and on, and that a replay flies.
    [[nodiscard]] virtual Camera& GetCamera() const = 0;
    /// The point that it orbits.
    [[nodiscard]] virtual Vec3 Target() const = 0;
    /// Also called while its object is switched off.
    virtual void SetPosition(Vec3 position, Vec3 target) = 0;
    [[nodiscard]] virtual std::uint8_t Skybox() const = 0;
    /// The number may come from a file and name no sky.
    virtual void SetSkybox(std::uint8_t skybox) = 0;

protected:
    ~IBuildCamera() = default;
};

/// The kind of a scene change. Every style but None hides the banner ad.
enum class AdLoadStyle { None, LevelSelect, LoadGame };

class ISceneFader {
public:
    /// Black at once, with the loading indicator.
    virtual void Sleep() = 0;
    virtual void Wakeup(float seconds) = 0;
    /// Fades to black and changes the scene. Also called while asleep.
    virtual void LoadLevel(std::string name, AdLoadStyle style) = 0;

    /// Through the scene's fader, or at once where there is none.
    static void ChangeScene(std::string name, AdLoadStyle style = AdLoadStyle::None);

protected:
    ~ISceneFader() = default;
};

/// Spins the rotors of models that stand in the build scene.
class IRotorRunner {
public:
    /// For a model that was saved with its rotors running: starts them if they can only spin in place.
    virtual void ResumeRotor(PieceNetworkObject& model) = 0;
    /// Nothing for a model that is not running.
    virtual void RemoveRotor(PieceNetworkObject& model) = 0;

protected:
    ~IRotorRunner() = default;
};

/// The colour that each panel of the palette gives to new bricks. Both numbers may come from a file and name nothing.
class IColorSamplers {
public:
    [[nodiscard]] virtual int SamplerColor(int panelIndex) const = 0;
    virtual void SetSamplerColor(int panelIndex, int colorId) = 0;

protected:
    ~IColorSamplers() = default;
};

/// The shared dialogs, which are made on first use. Unlike the others, this one lasts for the process.
class IDialogs {
public:
    /// A message that the player dismisses.
    virtual void ShowMessage(std::string text) = 0;
    virtual void AskYesNo(std::string question, std::function<void(bool yes)> answer) = 0;

    /// Null until the screens have set it.
    [[nodiscard]] static IDialogs* Get();
    static void Set(IDialogs* dialogs);

protected:
    ~IDialogs() = default;
};

/// What the start-up of a build, upgrade or race scene and the replay player announce. Connect with an owner, from
/// OnCreate: start-up begins after every authored component has been created.
struct BuildSceneSignals {
    /// False before the scene is spawned and true after: for the HUD's object and the input router.
    Signal<bool> enableAll;
    /// The scene stands, and `enableAll` is about to follow. In a replay the HUD shows the replay controls; otherwise
    /// input goes to the build state.
    Signal<bool /*isReplay*/> loaded;
    /// When the scene has loaded, and again two seconds later.
    Signal<> hideBanner;
    /// Before every edit, undo, save and step of a replay. Whatever is displaced without being recorded, and would so
    /// make a replay differ, goes back to where it belongs: spinning blades, bricks hidden from the camera.
    Signal<> beforeEdit;
    /// After the updates of each frame in which an edit, undo or save began: for what shows what the selected brick
    /// offers, which an edit can change without selecting another.
    Signal<> edited;
    /// In every frame in which the replay waits at its start or its end: show the pie menu, unless it is shown.
    Signal<> replayWaiting;

    [[nodiscard]] static BuildSceneSignals& Get();
};

}  // namespace kv
