#include "ui/ScalerUI.h"

#include <algorithm>

#include "platform/core/ProcessState.h"
#include "platform/device/Application.h"
#include "platform/device/Screen.h"
#include "platform/gui/Canvas.h"

namespace kv {
namespace {

constexpr float kLowestDpi = 160;
constexpr float kUnitsPerInch = 96;
constexpr float kSmallScreen = 365;  ///< Canvas units across the short side; a smaller screen gets smaller units.
constexpr float kSizeKept = 0.35f;   ///< The share of a unit's size that does not shrink with the screen.

struct Scale {
    float dpi = 0;
    float scaleByDPI = 1;
};
ProcessState<Scale> scale;

}  // namespace

void ScalerUI::Init(int shortSide) {
    if (scale->dpi > 0) return;
    scale->dpi = std::max(Device::Dpi(), kLowestDpi);
    scale->scaleByDPI = scale->dpi / kUnitsPerInch;
    const float units = static_cast<float>(shortSide) / scale->scaleByDPI;
    if (units <= kSmallScreen) scale->scaleByDPI *= Lerp(units / kSmallScreen, 1, kSizeKept);
}

float ScalerUI::Dpi() {
    return scale->dpi;
}

float ScalerUI::ScaleByDPI() {
    Init(std::min(Screen::Width(), Screen::Height()));
    return scale->scaleByDPI;
}

void DensityScaler::OnCreate() {
    if (auto* canvas = Object().Get<Canvas>()) canvas->SetScaleFactor(ScalerUI::ScaleByDPI());
}

}  // namespace kv
