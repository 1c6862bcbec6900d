#pragma once

#include <vector>

#include "history/Seams.h"
#include "platform/math/Rotation.h"
#include "vehicles/HeliRotorController.h"

namespace kv {

class MovingShadow;
class PieceObject;

/// Spins the rotors of models that stay where they are. It sits on the scene's hub: `GameManager::Live()`.
class LiveMode final : public Component, public IRotorRunner {
public:
    void OnCreate() override;
    void Update() override;

    /// Nothing happens for a model with no rotor that is free to turn. Blades that were stopped go on from where they
    /// stand.
    void AddRotor(PieceNetworkObject& model);
    /// The blades stay at the angle they have reached, until they are parked.
    void RemoveRotor(PieceNetworkObject& model) override;
    void ResumeRotor(PieceNetworkObject& model) override;
    [[nodiscard]] bool HasRotor(const PieceNetworkObject& model) const;
    /// Starts them, or stops them.
    void PlayRotor(PieceNetworkObject& model);
    /// Turns all blades back to the angle they were built at, which is the one that saves and replays know. Those that
    /// are running go on from where they were in the next update.
    void Park();

private:
    struct Running {
        Handle<PieceNetworkObject> model;
        Handle<MovingShadow> shadow;
        RotorHandles rotors;
        std::vector<Quat> built;    ///< Each rotor's local rotation.
        std::vector<Quat> reached;  ///< The same, while they are parked; else empty.

        void Park();
        void Resume();
    };
    /// A brick of a model whose blades have stopped, and its world pose as built.
    struct BuiltPose {
        Handle<PieceObject> brick;
        Vec3 position;
        Quat rotation;
    };

    void ParkStopped();

    std::vector<Running> running;
    std::vector<BuiltPose> stopped;
};

}  // namespace kv
