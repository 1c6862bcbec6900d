/*
 * Reads the palette resource into an ordered list and looks colours up in it by name. Both lookups
 * go through PaletteColors, so an id is the place of a line in that resource, and moving lines
 * there changes ids.
 */
#include "bake/bricks/ColorNames.h"

#include <fmt/core.h>

#include <charconv>

#include "bake/TextLine.h"
#include "platform/storage/DataNode.h"

namespace kv::bake {
namespace {

constexpr std::string_view kPath = "Catalogue/Palette";

Color TakeHexColor(TextLine& line) {
    const std::string hex = line.TakeWord();
    int rgb = 0;
    const char* end = hex.data() + hex.size();
    if (hex.size() != 6 || std::from_chars(hex.data(), end, rgb, 16).ptr != end) line.Fail("expected rrggbb");
    // "ff8000" is read as 0xff8000, which splits into the bytes 255, 128 and 0.
    return Color::FromBytes(rgb >> 16, rgb >> 8 & 0xff, rgb & 0xff);
}

struct ColorList {
    std::vector<NamedColor> colors;

    static std::shared_ptr<ColorList> Decode(const Resource& resource) {
        auto list = std::make_shared<ColorList>();
        for (TextLine& line : TextLine::Split(resource)) {
            // Braces evaluate from left to right, so the name is taken from the line before the
            // hex word.
            list->colors.push_back({line.TakeWord(), TakeHexColor(line)});
            line.Finish();
        }
        return list;
    }
};

}  // namespace

const std::vector<NamedColor>& PaletteColors() {
    const auto list = Resources::Load<ColorList>(kPath);
    if (!list) throw DataError(fmt::format("no usable resource \"{}\"", kPath));
    return list->colors;
}

std::optional<int> FindColor(std::string_view name) {
    const std::vector<NamedColor>& colors = PaletteColors();
    // Where two entries share a name, the first one wins.
    for (std::size_t id = 0; id < colors.size(); ++id) {
        if (colors[id].name == name) return static_cast<int>(id);
    }
    return std::nullopt;
}

int ColorId(std::string_view name, const TextLine& line) {
    const std::optional<int> id = FindColor(name);
    if (!id) line.Fail(fmt::format("no colour is called \"{}\"", name));
    return *id;
}

}  // namespace kv::bake
