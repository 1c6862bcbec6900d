/*
 * Lays text out for its rectangle, shrinking it where needed, and paints the result. Paint and
 * Fits share LaidOut, which keeps only the latest layout and redoes it when an input that shapes
 * it changes. Colours and the outline are not among those inputs, so changing them costs no new
 * layout. PreferredSize goes round the cache and never shrinks.
 */
#include "platform/gui/Text.h"

#include <tuple>

#include "platform/gui/draw/Painter.h"
#include "platform/gui/draw/TextLayout.h"
#include "platform/scene/Fields.h"

namespace kv {
namespace {

constexpr float kShrinkStep = 0.5f;
constexpr float kFitTolerance = 0.5f;  ///< Canvas units.

bool FitsIn(const TextLayout& layout, Vec2 room) {
    return layout.inkSize.x <= room.x + kFitTolerance && layout.inkSize.y <= room.y + kFitTolerance;
}

}  // namespace

struct Text::Cache {
    // Holds copies, while LaidOut compares them with a tuple of references; a new field that
    // alters the layout must join both.
    std::tuple<std::string, float, float, Anchor, Typeface, bool, Vec2> inputs;
    TextLayout layout;
};

Text::Text() : cache(std::make_unique<Cache>()) {
    blocks = false;
}

Text::~Text() = default;

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("text", text);
    fields("size", size);
    fields("minSize", minSize);
    fields("align", align);
    fields("font", font);
    fields("wrap", wrap);
    fields("outline", outline);
    fields("outlineColor", outlineColor);
}

const TextLayout& Text::LaidOut(Vec2 room) const {
    const auto inputs = std::tie(text, size, minSize, align, font, wrap, room);
    if (cache->inputs == inputs) return cache->layout;
    cache->inputs = inputs;

    TextStyle style{font, size, PointOf(align), wrap};
    cache->layout = LayOutText(text, style, room);
    const bool bounded = room.x > 0 && room.y > 0;
    // Each pass lays the text out again half a unit smaller, and stops before going below minSize:
    // from 14 down to 11 takes at most six passes. A room without width or height skips this.
    while (bounded && style.size - kShrinkStep >= minSize && !FitsIn(cache->layout, room)) {
        style.size -= kShrinkStep;
        cache->layout = LayOutText(text, style, room);
    }
    return cache->layout;
}

void Text::Paint(Painter& painter) const {
    const TextLayout& layout = LaidOut(painter.Placed().rect.Size());
    // Drawn first so that the text covers it; multiplying the alphas makes both fade together.
    if (outline > 0) painter.Glyphs(layout, outline, outlineColor.WithAlpha(outlineColor.a * color.a));
    painter.Glyphs(layout, 0, color);
}

Vec2 Text::PreferredSize() const {
    const Vec2 room = wrap ? Placement::Of(Object()).rect.Size() : Vec2(0, 0);
    return LayOutText(text, {font, size, PointOf(align), wrap}, room).blockSize;
}

bool Text::Fits() const {
    const Vec2 room = Placement::Of(Object()).rect.Size();
    return room.x <= 0 || room.y <= 0 || FitsIn(LaidOut(room), room);
}

}  // namespace kv
