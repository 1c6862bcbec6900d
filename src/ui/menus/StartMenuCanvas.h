#pragma once

#include <functional>

#include "platform/scene/Component.h"

namespace kv {

/// The menu of the free-build hub.
class StartMenuCanvas final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;

private:
    /// Hides the menu for another screen, and gives the call that brings it back.
    [[nodiscard]] std::function<void()> StepAside() const;

    Handle<SceneObject> mainPanel;
};

}  // namespace kv
