#pragma once

#include "platform/gui/Text.h"

namespace kv {

/// Shows the undo and redo buttons while they have steps to offer, with the number of them.
/// Fields: "undoTxt" and "redoTxt", children of the buttons. Actions: "Undo", "Redo".
class HistoryButtons final : public Component {
public:
    void Describe(Fields& fields) override;
    void AfterUpdate() override;

private:
    Handle<Text> undoTxt;
    Handle<Text> redoTxt;
};

}  // namespace kv
