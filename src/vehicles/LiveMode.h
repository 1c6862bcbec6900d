#pragma once

#include <vector>

#include "history/Seams.h"
#include "vehicles/HeliRotorController.h"

namespace kv {

class MovingShadow;

/// Spins the rotors of models that stay where they are. It sits on the scene's hub: `GameManager::Live()`.
class LiveMode final : public Component, public IRotorRunner {
public:
    void OnCreate() override;
    void Update() override;

    /// Nothing happens for a model with no rotor that is free to turn.
    void AddRotor(PieceNetworkObject& model);
    /// The blades stay at the angle they have reached.
    void RemoveRotor(PieceNetworkObject& model) override;
    void ResumeRotor(PieceNetworkObject& model) override;
    [[nodiscard]] bool HasRotor(const PieceNetworkObject& model) const;
    /// Starts them, or stops them.
    void PlayRotor(PieceNetworkObject& model);

private:
    struct Running {
        Handle<PieceNetworkObject> model;
        Handle<MovingShadow> shadow;
        RotorHandles rotors;
    };

    std::vector<Running> running;
};

}  // namespace kv
