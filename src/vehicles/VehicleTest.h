#pragma once

#include <optional>
#include <vector>

#include "editor/InputManager.h"
#include "platform/math/Rotation.h"
#include "platform/scene/Component.h"

namespace kv {

class PieceNetworkObject;
class RigidBody;
class SceneObject;
struct WheelBase;

/// What a test needs of the HUD, found through Published<ITestDriveHud>.
class ITestDriveHud {
public:
    /// Sets the input state, and puts up the overlay and the walls.
    virtual void ShowTestDrive(InputManager::SceneType type) = 0;
    virtual void CloseTestDrive() = 0;

protected:
    ~ITestDriveHud() = default;
};

/// The test drive or flight of a model. It sits on the model while the test lasts, and then puts everything back.
/// Whether a model can be tested is told by WheelBase.h and Rotors.h.
class VehicleTest final : public Component {
public:
    /// Lets the car down onto its wheels, which may take a few seconds, and drives off. Nothing happens for a model
    /// without two wheels on level axles, or while another test runs.
    static void TestDrive(PieceNetworkObject& model);
    /// False, with nothing changed, for a model that cannot fly or whose rotors are spinning in place.
    static bool TestHelicopter(PieceNetworkObject& model);
    /// Puts the player's car back on the track in a race; elsewhere ends the running test.
    static void ReturnBuildMode();
    /// The running test, if any.
    [[nodiscard]] static VehicleTest* Current();

    /// Ends this test, for whatever reason, and restores the model and the camera.
    void Failed();

    explicit VehicleTest(PieceNetworkObject& model);

private:
    struct Location {
        Handle<SceneObject> object;
        Vec3 position = kZero;
        Quat rotation = kNoRotation;

        explicit Location(SceneObject& object);
    };

    static VehicleTest& Begin(PieceNetworkObject& model);
    template <class T, class... Args>
    T& Lend(Args&&... args);
    Routine CheckCar(WheelBase base);
    void RePositionCar(const WheelBase& base, Vec3 position, Vec3 up);
    void HandOver(InputManager::SceneType type, float cameraSteepness);
    void ApplySnapshot();

    PieceNetworkObject& model;
    std::vector<Location> snapshot;  ///< In world space: the model, then its bricks.
    std::optional<Location> camera;
    std::vector<Handle<Component>> lent;  ///< What the model has only for the test.
};

}  // namespace kv
