#pragma once

#include <array>
#include <string_view>

#include "platform/math/Vector.h"

namespace kv::bake {

// World units; the stud pitch is 1.
inline constexpr float kPlateHeight = 0.4f;
inline constexpr float kKnobHeight = 0.25f;
inline constexpr float kKnobRadius = 0.3f;
inline constexpr int kPlatesPerBrick = 3;

/// Below this, two authored lengths are the same.
inline constexpr float kSameLength = 0.001f;

/// The six directions, by face code.
inline constexpr std::array<Vec3, 6> kFaceDirections{kRight, kLeft, kUp, kDown, kForward, kBack};
inline constexpr std::array<std::string_view, 6> kFaceNames{"+x", "-x", "+y", "-y", "+z", "-z"};

}  // namespace kv::bake
