#pragma once

#include <string_view>
#include <vector>

#include "platform/gui/draw/Font.h"
#include "platform/math/Vector.h"

namespace kv {

struct TextStyle {
    Typeface font = Typeface::Bold;
    float size = 0;    ///< Units to the em.
    Vec2 align{0, 0};  ///< From (0, 0) for the bottom left to (1, 1).
    bool wrap = false;
};

/// Text set in lines, in the units of its rectangle.
struct TextLayout {
    struct Placed {
        std::uint32_t glyph = 0;
        Vec2 pen{0, 0};  ///< On the baseline, from the rectangle's bottom left.
    };

    TextStyle style;
    std::vector<Placed> glyphs;
    Vec2 blockSize{0, 0};  ///< Of all lines with their leading.
    Vec2 inkSize{0, 0};    ///< Without the leading above the first line and below the last.
};

/// Lines end at line feeds and, when wrapping, at the last space that fits; a word wider than `room` is broken.
[[nodiscard]] TextLayout LayOutText(std::string_view utf8, const TextStyle& style, Vec2 room);

}  // namespace kv
