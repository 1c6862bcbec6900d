#pragma once

#include <algorithm>
#include <string_view>

#include "platform/gui/Gui.h"

namespace kv {

/// Some visible text is exactly this.
inline bool ShowsText(std::string_view text) {
    return std::ranges::count(Gui::VisibleTexts(), text) > 0;
}

inline bool ShowsControl(std::string_view name) {
    return std::ranges::count(Gui::VisibleControls(), name, &Gui::VisibleControl::name) > 0;
}

}  // namespace kv
