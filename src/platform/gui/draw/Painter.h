#pragma once

#include <array>

#include "platform/gui/Placement.h"
#include "platform/gui/draw/Atlas.h"
#include "platform/gui/draw/Batch.h"

namespace kv {

struct TextLayout;

/// Draws the shapes of one graphic after another, each in its rectangle and in that rectangle's units. Upright shapes
/// are set on whole pixels.
class Painter {
public:
    /// `tint` multiplies every colour.
    void Begin(const Placement& placement, const Rect& clip, Color tint);
    /// Draws what has been gathered.
    void Flush() { batch.Flush(); }

    [[nodiscard]] const Placement& Placed() const { return placed; }

    void Box(float radius, Color top, Color bottom);
    void Border(float radius, float width, Color color);
    /// `covered` leaves out the middle, which an opaque box is going to hide.
    void Shadow(float radius, float spread, Color color, bool covered);
    void Picture(const Texture& picture, const Rect& area, const Rect& uv, float radius, Color color);
    void SlicedPicture(const Texture& picture, float slice, Color color);
    void Icon(char32_t character, Color color);
    /// `outline` grows the glyphs.
    void Glyphs(const TextLayout& layout, float outline, Color color);

private:
    friend class ScopedCut;

    /// The lines of a three by three grid along both axes.
    using GridLines = std::array<Vec2, 4>;

    [[nodiscard]] const Atlas::Entry& Find(const Atlas::Key& key);
    [[nodiscard]] float ToPixels(float units) const;
    [[nodiscard]] float CornerRadius(float radius) const;
    /// `area` with its edges on whole pixels.
    [[nodiscard]] Rect Snapped(const Rect& area) const;

    void RoundedShape(const Atlas::Key& corner, const Rect& area, Color top, Color bottom, bool hollow);
    void Grid(const Texture& texture, const GridLines& places, const GridLines& uvs, Color top, Color bottom,
              bool hollow);
    void Quad(const Texture& texture, const Rect& area, const Rect& uv, Color top, Color bottom);
    void Glyph(Atlas::Key key, Vec2 pen, bool finePositioning, Color color);

    Batch batch;
    Placement placed;
    Color tint = kWhite;
    float pixelsPerUnit = 1;
};

/// While it lives, only the side that `normal` points to is drawn.
class ScopedCut {
public:
    ScopedCut(Painter& painter, Vec2 point, Vec2 normal);
    ~ScopedCut() { painter.batch.cuts.pop_back(); }
    ScopedCut(const ScopedCut&) = delete;
    ScopedCut& operator=(const ScopedCut&) = delete;

private:
    Painter& painter;
};

}  // namespace kv
