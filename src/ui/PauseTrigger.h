#pragma once

#include <array>

#include "platform/scene/Component.h"

namespace kv {

/// The race's panel of the HUD. The race runs while it is shown, and is paused while it is hidden.
class PauseTrigger final : public Component {
public:
    [[nodiscard]] static PauseTrigger* Instance();

    /// Tilt steering is chosen. Never on a device without an accelerometer.
    [[nodiscard]] static bool Accelerometer();
    static void SetAccelerometer(bool tilt);

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnAccelClick();
    void OnRecharge();
    void OnRechargeChosen(int choice);
    void OnRaceEnded(int place) const;

    std::array<Handle<SceneObject>, 2> controls;  ///< The car buttons, and the tilt control.
    bool freeRefillUsed = false;
};

}  // namespace kv
