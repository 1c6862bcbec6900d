#pragma once

#include <map>
#include <memory>

#include "platform/gui/draw/Font.h"
#include "platform/math/Geometry.h"

namespace kv {

class Texture;

/// One texture for the glyphs and corners that canvases draw, each made on first use at the size that it has on screen.
class Atlas {
public:
    static constexpr int kSide = 1024;

    /// What an entry shows. The sizes are in pixels.
    struct Key {
        enum class Kind : std::uint8_t { Glyph, Corner };

        Kind kind = Kind::Glyph;
        Typeface font = Typeface::Bold;
        std::uint32_t glyph = 0;
        float size = 0;    ///< A glyph's em, or a corner's radius.
        float stroke = 0;  ///< How far a glyph is grown, or the width of a corner's border: 0 is solid.
        float shift = 0;   ///< Of a glyph, to the right.
        float blur = 0;    ///< Of a corner, to either side of its edge.

        auto operator<=>(const Key&) const = default;  // NOLINT(modernize-use-nullptr): misread defaulted comparison
    };

    struct Entry {
        Rect pixels;  ///< From the shape's origin: a glyph's pen, or the bottom left corner of a box.
        Rect uv;
    };

    Atlas();
    ~Atlas();

    /// Null when the atlas is full: draw what refers to it, and Clear it. A shape too large for any atlas is empty.
    [[nodiscard]] const Entry* Find(const Key& key);
    void Clear();

    [[nodiscard]] const Texture& Picture() const { return *texture; }

private:
    [[nodiscard]] bool MakeRoom(int width, int height);
    [[nodiscard]] Entry Store(const Coverage& coverage);

    std::unique_ptr<Texture> texture;
    std::map<Key, Entry> entries;
    int shelfX = 0;
    int shelfY = 0;
    int shelfHeight = 0;
};

}  // namespace kv
