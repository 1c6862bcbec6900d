#pragma once

#include "platform/gui/Text.h"

namespace kv {

/// The stats line of the selected brick. Field: "txt", whose parent is hidden while nothing is selected.
class AttsCanvas final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void AfterUpdate() override;

private:
    Handle<Text> txt;
};

}  // namespace kv
