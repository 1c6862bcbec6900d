#pragma once

#include <string>

#include "editor/MyPointerInputModule.h"

namespace kv {

/// The input module of every scene: the pointer, and keyboard navigation of the selected control.
class MyInputModule final : public MyPointerInputModule {
public:
    void Describe(Fields& fields) override;

    void OnCreate() override;
    void UpdateModule() override;
    [[nodiscard]] bool IsModuleSupported() const override;
    [[nodiscard]] bool ShouldActivateModule() const override;
    void ActivateModule() override;
    void DeactivateModule() override { ClearSelection(); }
    void Process() override;

private:
    void Navigate();
    /// True when a handler used the move.
    bool SendMove();
    [[nodiscard]] Vec2 RawMoveVector() const;

    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    std::string submitButton = "Submit";
    std::string cancelButton = "Cancel";
    float inputActionsPerSecond = 10;
    float repeatDelay = 0.5f;        ///< Seconds before a held direction first repeats.
    bool forceModuleActive = false;  ///< Needed on a touch-only device, which reports no mouse.

    Vec2 lastMousePosition{0, 0};
    Vec2 mousePosition{0, 0};
    float lastMoveTime = 0;
    Vec2 lastMoveVector{0, 0};
    int consecutiveMoves = 0;
};

}  // namespace kv
