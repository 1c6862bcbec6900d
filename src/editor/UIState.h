#pragma once

#include <cstdint>

namespace kv {

/// The panels of the HUD that show, as flags.
enum class UIState : std::int32_t {
    Default = 1,
    LeftPanel = 2,
    TopPanel = 8,        ///< The brick palette.
    FloatingPanel = 16,  ///< The connection chooser.
    LastPanel = 32,      ///< The touch catcher behind the chooser and the rotation panel.
    RotatePanel = 64,
    PieMenu = 1024,
    LiveCanvas = 2048,  ///< The test-drive controls.

    IdleLocal = Default | LeftPanel | TopPanel,
    IdleReplay = Default | LeftPanel,
    AnyTouchPanel = FloatingPanel | LastPanel | RotatePanel,
    Busy = AnyTouchPanel | PieMenu,
};

[[nodiscard]] constexpr UIState operator|(UIState a, UIState b) {
    return static_cast<UIState>(static_cast<int>(a) | static_cast<int>(b));
}

[[nodiscard]] constexpr bool HasAnyFlags(UIState state, UIState flags) {
    return (static_cast<int>(state) & static_cast<int>(flags)) != 0;
}

[[nodiscard]] constexpr UIState UnSetFlags(UIState state, UIState flags) {
    return static_cast<UIState>(static_cast<int>(state) & ~static_cast<int>(flags));
}

}  // namespace kv
