#pragma once

#include "platform/core/ProcessState.h"

namespace kv {

/// The player's camera speeds, each from 0 to 1. The options screen fills them from the preferences.
struct OptionValues {
    static constexpr float kDefault = 0.5f;

    float moveSpeed = kDefault;
    float zoomSpeed = kDefault;
    float rotateSpeed = kDefault;

    [[nodiscard]] static OptionValues& Current() {
        static ProcessState<OptionValues> current;
        return *current;
    }
};

}  // namespace kv
