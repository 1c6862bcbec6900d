#pragma once

#include "editor/UIState.h"
#include "platform/scene/Component.h"

namespace kv {

/// A touch catcher over the whole screen that gives the HUD its former state back when it closes.
class TouchPanel2D : public Component {
public:
    /// The HUD then shows `panel` and the last panel behind it.
    void Show(UIState panel);
    void Close();

private:
    UIState lastUIState = UIState::Default;
};

}  // namespace kv
