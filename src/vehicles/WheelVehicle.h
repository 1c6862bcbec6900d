#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Signal.h"
#include "platform/math/Geometry.h"
#include "platform/physics/Listeners.h"
#include "vehicles/WheelBase.h"

namespace kv {

class AudioClip;
class AudioSource;
class ParticleSystem;
class RigidBody;

enum class CarState {
    Default,
    Reset,  ///< Just put back on the track.
    Hited,  ///< Just knocked into the air by another car.
};

/// For the component on a race car that follows its progress.
class IRespawnPoint {
public:
    /// Where the car's origin goes when it is put back on the track, and its heading; none before any progress.
    [[nodiscard]] virtual std::optional<Ray> RespawnPoint() const = 0;

protected:
    ~IRespawnPoint() = default;
};

namespace VehicleBehaviour {

/// Makes the model on its object drive, always at full throttle; the object needs a rigid body too. On a car template
/// it takes the wheel bricks among the template's children. The race publishes the player's car as
/// Published<WheelVehicle>.
///
///     "WheelVehicle": {"boostParticles": ["flame"], "boostClip": "Sounds/Boost", "boostSource": "boostSound"}
class WheelVehicle final : public Component, public IContactListener {
public:
    WheelVehicle() = default;
    explicit WheelVehicle(Wheels wheels) : wheels(std::move(wheels)) {}

    /// The player's car of the running race; null outside one.
    [[nodiscard]] static WheelVehicle* PlayerCar();

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void PhysicsStep() override;
    void Update() override;
    void OnContactBegin(const Contact& contact) override;

    /// Unlike the setters, this does not clamp.
    void UpdateControls(float horizontal, float vertical, bool brake);
    void SetSteering(float value) { steering = Clamp(value, -1, 1); }
    void SetThrottle(float value) { throttle = Clamp(value, -1, 1); }

    /// Puts it there, standing still.
    void SetPosition(Vec3 position, Quat rotation);
    /// Back onto the track, unless it has made no progress yet or was put back a moment ago.
    void ResetPosition();

    /// In its own frame: `offset` ahead of the steered tyres; its origin with fewer than two of them.
    [[nodiscard]] Vec3 CalcLocalHead(float offset) const;
    [[nodiscard]] Vec3 headPosition() const;
    [[nodiscard]] float SpeedInHour() const { return speed * kHourlyPerSecond; }
    /// 1 forwards, -1 backwards, 0 when it hardly moves.
    [[nodiscard]] int CarDirection() const;

    [[nodiscard]] RigidBody& rb() const;
    [[nodiscard]] PieceNetworkObject& pno() const;
    [[nodiscard]] const Wheels& AllWheels() const { return wheels; }
    [[nodiscard]] const Wheels& TurnWheels() const { return turnWheel; }

    // Controls
    bool isPlayer = true;
    float steering = 0;      ///< -1 is left.
    float throttle = 0;      ///< Only -1 counts, and only for the player: it brakes, then reverses.
    bool handbrake = false;  ///< Only heard.
    bool boosting = false;
    float steerAngle = 24;  ///< Degrees at full lock.
    float boost = 10;       ///< Seconds left.
    float maxBoost = 10;

    // As of the last physics step
    float speed = 0;          ///< Metres a second.
    float fullspeed = 0;      ///< Kilometres an hour, as the HUD shows it.
    float VelocityAngle = 0;  ///< Degrees from its forward to its velocity.
    int groundedCount = 0;
    CarState state = CarState::Default;
    Handle<WheelVehicle> hitedCar;  ///< The last car it ran into unharmed; the computer driver clears it.
    float lastCollisionEnter0 = 0;  ///< When it last touched anything but terrain.
    int resetCount = 0;             ///< How often it has been put back on the track.

    Signal<> ResetCarAction;
    Signal<WheelVehicle&, const Contact&> CollisionAction;

private:
    static constexpr float kHourlyPerSecond = 3.6f;

    void SetWheels();
    void SwapTurnWheel();
    void FixWheelPartsToBody() const;
    void BuildAtts();
    void Turn();
    void Propel(bool movingBack) const;
    void Boost();
    void ShowBoost(bool on) const;
    void Recover();
    void ResetFailed();

    Handle<PieceNetworkObject> model;
    Handle<RigidBody> body;
    Wheels wheels;  ///< From the back to the front.
    Wheels turnWheel;
    Vec3 localHead = kZero;

    float accel = 400;
    float motorTorque = 0;
    float boostForce = 5000;
    std::vector<Handle<ParticleSystem>> boostParticles;
    std::shared_ptr<AudioClip> boostClip;
    Handle<AudioSource> boostSource;

    float lastCollisionEnter1 = 0;  ///< The last such contact that came a second or more after the one before.
    float lastResetTime = 0;
    float resetTime = 0;  ///< How long it has had too few wheels on the ground.
};

}  // namespace VehicleBehaviour

using VehicleBehaviour::WheelVehicle;

}  // namespace kv
