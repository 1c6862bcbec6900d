#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

namespace kv {

class FaceObject;

/// Spins a rotor brick, and whatever hangs under it, while it is enabled.
///
///     "HeliRotorController": {"enabled": false, "RotateAxis": "Y", "faceRotor": 1, "blades": 4}
class HeliRotorController final : public Component {
public:
    enum class Axis { X, Y, Z };
    friend constexpr std::string_view EnumNames(Axis) { return "X Y Z"; }

    void Describe(Fields& fields) override;
    void Update() override;
    void OnDisable() override { rotarSpeed = 0; }

    /// The face that it is mounted by; null when none is authored.
    [[nodiscard]] FaceObject* faceRotor() const;
    /// Where it lifts.
    [[nodiscard]] Vec3 worldDirection() const;

    /// Degrees a second.
    [[nodiscard]] float RotarSpeed() const { return rotarSpeed; }
    void SetRotarSpeed(float value) { rotarSpeed = Clamp(value, 0, MaxSpeed()); }
    /// The easy pace of a rotor that spins in place.
    void SetSpeedRotor() { rotarSpeed = kInPlaceBladeRate / static_cast<float>(blades); }
    [[nodiscard]] float MaxSpeed() const { return kMaxBladeRate / static_cast<float>(blades); }
    [[nodiscard]] bool isMaxSpeed() const { return rotarSpeed + 1 >= MaxSpeed(); }

private:
    /// Degrees a second times blades, so that every rotor flickers alike.
    static constexpr float kInPlaceBladeRate = 1200;
    static constexpr float kMaxBladeRate = 3720;

    Axis RotateAxis = Axis::Y;
    std::optional<int> faceNumber;
    int blades = 4;
    float rotarSpeed = 0;
};

using RotorHandles = std::vector<Handle<HeliRotorController>>;

}  // namespace kv
