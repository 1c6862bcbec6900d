#pragma once

#include "platform/scene/Component.h"

namespace kv {

/// The size of a canvas unit, worked out once from the screen's density.
namespace ScalerUI {

/// `shortSide` is in pixels. Only the first call of the process counts.
void Init(int shortSide);
/// 0 until initialised.
[[nodiscard]] float Dpi();
/// Pixels per canvas unit. Initialises from the screen if nobody has yet.
[[nodiscard]] float ScaleByDPI();

}  // namespace ScalerUI

/// Gives the canvas on its object the scale of ScalerUI.
class DensityScaler final : public Component {
public:
    static constexpr int kOrder = -100;

    void OnCreate() override;
};

}  // namespace kv
