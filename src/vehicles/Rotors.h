#pragma once

#include <cstdint>
#include <vector>

#include "model/Bricks.h"
#include "vehicles/HeliRotorController.h"

namespace kv {

class PieceNetworkObject;

enum class RotorCheck : std::uint8_t {
    None,
    Flyable,      ///< Some rotor stands upright.
    SpinInPlace,  ///< It has rotors, but none upright.
};

/// The forms for a brick speak of its model, and give None or false for a loose one.
[[nodiscard]] RotorCheck isHelicopterLockChecked(const PieceNetworkObject& model);
[[nodiscard]] RotorCheck isHelicopterLockChecked(const PieceObject& brick);
[[nodiscard]] bool hasRotor(const PieceNetworkObject& model);
[[nodiscard]] bool hasRotor(const PieceObject& brick);
/// In the order of the model's bricks.
[[nodiscard]] std::vector<HeliRotorController*> GetAllRotors(const PieceNetworkObject& model);

/// A rotor that is free to turn, and the bricks that turn with it.
struct Rotateable {
    HeliRotorController* rotor = nullptr;
    Bricks hierarchy;
};

[[nodiscard]] std::vector<Rotateable> GetRotateables(const PieceNetworkObject& model);
/// Hangs each hierarchy under its rotor and switches the rotor on.
RotorHandles StartRotors(const std::vector<Rotateable>& rotateables);
/// Switches the rotors off and makes every brick a child of the model again, as it stands now.
void StopRotors(PieceNetworkObject& model);

}  // namespace kv
