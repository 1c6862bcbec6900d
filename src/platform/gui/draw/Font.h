#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace kv {

struct Resource;

/// The font "Fonts/" + its name.
enum class Typeface : std::uint8_t { Bold, Medium, Icons };
constexpr std::string_view EnumNames(Typeface) {
    return "Bold Medium Icons";
}

/// How much of each pixel a shape covers, the bottom row first.
struct Coverage {
    int width = 0;
    int height = 0;
    int left = 0;  ///< Of its corner, from the shape's origin.
    int bottom = 0;
    std::vector<std::uint8_t> values;
};

/// A scalable font. Its measures are in ems, and the same at every size.
class Font {
public:
    struct Glyph {
        std::uint32_t index = 0;
        float advance = 0;
    };

    /// Null, and logged once, when the font is missing or damaged.
    [[nodiscard]] static Font* Of(Typeface typeface);
    [[nodiscard]] static std::shared_ptr<Font> Decode(const Resource& resource);
    explicit Font(const Resource& resource);
    ~Font();

    /// A character that the font lacks is logged once and shows as the font's box.
    [[nodiscard]] Glyph GlyphOf(char32_t character);
    [[nodiscard]] float CapHeight() const;

    /// In pixels: the size of the em, a shift to the right of less than one, and how far the outline grows.
    [[nodiscard]] Coverage Rasterise(std::uint32_t glyph, float size, float shift, float growth);

private:
    struct Face;
    std::unique_ptr<Face> face;
};

}  // namespace kv
