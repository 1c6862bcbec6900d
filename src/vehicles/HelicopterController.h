#pragma once

#include "platform/physics/Listeners.h"
#include "vehicles/HeliRotorController.h"

namespace kv {

class AudioSource;
class RigidBody;
struct FlightControls;

/// Flies the rigid body on its object by the overlay's controls. It brings its own audio source.
class HelicopterController final : public Component, public IContactListener {
public:
    /// The main rotor comes first.
    explicit HelicopterController(RotorHandles rotors) : rotors(std::move(rotors)) {}

    void OnCreate() override;
    void PhysicsStep() override;
    void OnDestroy() override;
    void OnContactBegin(const Contact& contact) override;
    void OnContactEnd(const Contact& /*contact*/) override { onGround = false; }

    /// The lift at height 0, as an acceleration.
    [[nodiscard]] float EngineForce() const { return engineForce; }
    [[nodiscard]] bool IsOnGround() const { return onGround; }

private:
    [[nodiscard]] float currentHeight() const;
    void RunEngine(const FlightControls& controls);
    void SetEngineForce(float value);
    void Lift(const FlightControls& controls);
    void Move(const FlightControls& controls);
    void Tilt();
    void Constrain();

    RotorHandles rotors;
    Handle<RigidBody> body;
    Handle<AudioSource> sound;
    float engineForce = 0;
    Vec2 hMove{0, 0};  ///< The stick: right and forward, from -1 to 1.
    Vec2 hTilt{0, 0};  ///< Degrees of roll and of pitch.
    float hTurn = 0;
    bool onGround = true;
};

}  // namespace kv
