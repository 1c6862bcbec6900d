#pragma once

#include <string>
#include <string_view>

namespace kv {

/// A brick type's name as the player reads it: "HalfArch 3x2.65x1" is "Half Arch 3×1". The asset "Career/BrickTitles"
/// has the words for names that are none.
[[nodiscard]] std::string BrickTitle(std::string_view typeName);

}  // namespace kv
