#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"

namespace kv::bake {

class TextLine;

struct NamedColor {
    std::string name;
    Color color;
};

/// The palette as "Catalogue/Palette" lists it: a colour's id is its index.
[[nodiscard]] const std::vector<NamedColor>& PaletteColors();
[[nodiscard]] std::optional<int> FindColor(std::string_view name);
/// Fails on `line` for an unknown name.
[[nodiscard]] int ColorId(std::string_view name, const TextLine& line);

}  // namespace kv::bake
