#pragma once

#include "editor/IDialog.h"
#include "platform/core/Published.h"
#include "platform/scene/Component.h"

namespace kv {

/// A dialog is open while its object is on, and takes the editor's keys for that time.
class Dialog : public Component, public IDialog {
public:
    void OnEnable() override { Published<IDialog>::Set(*this); }
    [[nodiscard]] bool IsOpen() const override { return IsRunning(); }
};

}  // namespace kv
