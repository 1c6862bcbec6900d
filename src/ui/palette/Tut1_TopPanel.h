#pragma once

#include "platform/gui/UiImage.h"

namespace kv {

/// The blinking arrow that shows a new player how bricks leave the palette. Field: "arrow".
class Tut1_TopPanel final : public Component {
public:
    /// Shows it beside the scene's palette, once after installation.
    static void ShowOnFirstRun();

    void Describe(Fields& fields) override;
    void Update() override;

private:
    Handle<UiImage> arrow;
    float time = 0;  ///< Its age.
};

}  // namespace kv
