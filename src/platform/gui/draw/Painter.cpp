/*
 * Turns boxes, borders, shadows, pictures, icons and text into textured quads and polygons,
 * gathered in one batch. Begin must come first: it sets the placement, clip, tint and pixel scale
 * that the drawing methods read. Rounded shapes and glyphs are keyed by their size in pixels and
 * looked up in an atlas that all painters share; pictures bring their own texture. Nearly
 * everything then passes through Grid or Quad, which turn local places into screen vertices.
 */
#include "platform/gui/draw/Painter.h"

#include <algorithm>

#include "platform/core/ProcessState.h"
#include "platform/gui/draw/TextLayout.h"
#include "platform/render/Texture.h"

namespace kv {
namespace {

constexpr float kShadowDrop = 0.35f;  ///< Of its spread.
constexpr float kPenPhases = 3;       ///< Places within a pixel at which a small letter is rasterised.
constexpr float kSmallLetters = 40;   ///< Pixels to the em.
constexpr int kArcSteps = 8;          ///< Along a rounded corner of a picture.

ProcessState<std::unique_ptr<Atlas>> sharedAtlas;

// Made at first use and then kept, so that equal corners and glyphs are shared between painters.
Atlas& SharedAtlas() {
    if (!*sharedAtlas) *sharedAtlas = std::make_unique<Atlas>();
    return **sharedAtlas;
}

}  // namespace

ScopedCut::ScopedCut(Painter& painter, Vec2 point, Vec2 normal) : painter(painter) {
    const Placement& placed = painter.placed;
    // A normal is a direction, so the origin that ToScreen adds is taken off again. The destructor
    // pops the last cut, so cuts must end in the reverse of the order they began in.
    painter.batch.cuts.push_back({placed.ToScreen(point), placed.ToScreen(normal) - placed.origin});
}

void Painter::Begin(const Placement& placement, const Rect& clip, Color newTint) {
    placed = placement;
    tint = newTint;
    // The lower bound keeps the divisions by this scale finite when a graphic has shrunk to
    // nothing.
    pixelsPerUnit = std::max(placement.PixelsPerUnit(), 0.001f);
    batch.clip = clip;
}

// When the atlas yields no entry, the batch is drawn before the atlas is cleared, since the
// gathered quads still point into its picture. The second look relies on a single entry fitting an
// empty atlas. Use the result before the next Find, which may clear again.
const Atlas::Entry& Painter::Find(const Atlas::Key& key) {
    if (const Atlas::Entry* entry = SharedAtlas().Find(key)) return *entry;
    Flush();
    SharedAtlas().Clear();
    return *SharedAtlas().Find(key);
}

// At 1.5 pixels per unit, 2.2 units are 3.3 pixels and become 3.5.
float Painter::ToPixels(float units) const {
    // Half pixels keep the number of entries small while something grows or shrinks.
    return std::round(units * pixelsPerUnit * 2) / 2;
}

// Half the box is the limit, so that opposite corners never overlap: a radius of 10 in a box 12
// high becomes 6.
float Painter::CornerRadius(float radius) const {
    const Rect area = Snapped(placed.rect);
    return ToPixels(std::min({radius, area.width / 2, area.height / 2}));
}

Rect Painter::Snapped(const Rect& area) const {
    if (!placed.IsUpright()) return area;
    // The size is rounded apart from the place, so that a moving box keeps it.
    const Vec2 scale{placed.xAxis.x, placed.yAxis.y};
    const Vec2 corner = glm::round(placed.ToScreen(area.Min()));
    // A box 10.4 pixels wide stays 10 wide at 3.3 and at 3.8, where rounding both edges would give
    // 11 and then 10. The minimum of one pixel keeps thin lines visible, and the sign follows a
    // mirrored axis.
    const Vec2 size = glm::sign(scale) * glm::max(glm::round(area.Size() * glm::abs(scale)), 1.0f);
    return Rect::FromMinMax(placed.ToLocal(corner), placed.ToLocal(corner + size));
}

void Painter::Box(float radius, Color top, Color bottom) {
    const Rect area = Snapped(placed.rect);
    // Upright edges lie on whole pixels and need no softening, so plain white will do. A turned
    // box takes the atlas path even at radius 0.
    if (radius <= 0 && placed.IsUpright()) return Quad(*Texture::White(), area, {0, 0, 1, 1}, top, bottom);
    RoundedShape({.kind = Atlas::Key::Kind::Corner, .size = CornerRadius(radius)}, area, top, bottom, false);
}

void Painter::Border(float radius, float width, Color color) {
    // The stroke is at least one pixel, so that a thin border does not vanish at a small scale.
    const Atlas::Key corner{
        .kind = Atlas::Key::Kind::Corner, .size = CornerRadius(radius), .stroke = std::max(ToPixels(width), 1.0f)};
    RoundedShape(corner, Snapped(placed.rect), color, color, true);
}

void Painter::Shadow(float radius, float spread, Color color, bool covered) {
    Rect area = Snapped(placed.rect);
    // A spread of 10 lowers the shadow by 3.5 units.
    area.y -= spread * kShadowDrop;
    const Atlas::Key corner{.kind = Atlas::Key::Kind::Corner, .size = CornerRadius(radius), .blur = ToPixels(spread)};
    RoundedShape(corner, area, color, color, covered);
}

void Painter::RoundedShape(const Atlas::Key& corner, const Rect& area, Color top, Color bottom, bool hollow) {
    if (top.a <= 0 && bottom.a <= 0) return;
    const Atlas::Entry& entry = Find(corner);
    if (entry.pixels.width <= 0) return;

    // One corner serves all four: it is mirrored, and its innermost texels stretch across the middle.
    const float outside = -entry.pixels.x / pixelsPerUnit;
    // With pixels from -4 to 16 at 2 pixels per unit, the shape reaches 2 units outside the box
    // and 7.5 into it, which is 19 of the 20 texels. In a box 10 units wide the reach stops at 5,
    // and the uv at 14 texels. Only x is read, so a corner must be as high as it is wide.
    const Vec2 reach = glm::min(Vec2((entry.pixels.Max().x - 1) / pixelsPerUnit), area.Size() / 2.0f);
    const Vec2 innerUv = entry.uv.Min() + (reach + outside) * pixelsPerUnit / Vec2(Atlas::kSide);
    Grid(SharedAtlas().Picture(), {area.Min() - outside, area.Min() + reach, area.Max() - reach, area.Max() + outside},
         {entry.uv.Min(), innerUv, innerUv, entry.uv.Min()}, top, bottom, hollow);
}

void Painter::Grid(const Texture& texture, const GridLines& places, const GridLines& uvs, Color top, Color bottom,
                   bool hollow) {
    // The gradient runs over the full height of the grid, margins included, so the colours of
    // neighbouring rows meet without a step.
    const auto colorAt = [&](int row) {
        return Lerp(bottom, top, (places[row].y - places[0].y) / (places[3].y - places[0].y));
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (hollow && row == 1 && column == 1) continue;
            const auto cell = [&](const GridLines& lines) {
                return Rect::FromMinMax({lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y});
            };
            Quad(texture, cell(places), cell(uvs), colorAt(row + 1), colorAt(row));
        }
    }
}

void Painter::Quad(const Texture& texture, const Rect& area, const Rect& uv, Color top, Color bottom) {
    // Cells without area end here, such as the middle ones of a box no larger than its corners.
    if (area.width <= 0 || area.height <= 0 || (top.a <= 0 && bottom.a <= 0)) return;
    const auto corner = [&](Vec2 share, Color color) {
        return OverlayVertex{placed.ToScreen(area.Min() + area.Size() * share), uv.Min() + uv.Size() * share,
                             color * tint};
    };
    batch.Add(texture,
              std::array{corner({0, 0}, bottom), corner({0, 1}, top), corner({1, 1}, top), corner({1, 0}, bottom)});
}

void Painter::Picture(const Texture& picture, const Rect& area, const Rect& uv, float radius, Color color) {
    const Rect box = Snapped(area);
    const float halfPixel = 0.5f / pixelsPerUnit;
    radius = std::min({radius, box.width / 2, box.height / 2});
    // Below half a pixel the inner ring would have a negative radius.
    if (radius <= halfPixel) return Quad(picture, box, uv, color, color);

    // A polygon with a rim, one pixel wide, that fades out.
    std::vector<OverlayVertex> inner;
    std::vector<OverlayVertex> outer;
    const auto vertex = [&](Vec2 place, float alpha) {
        // The outer ring lies half a pixel outside the box; clamping keeps it from sampling beyond
        // `uv`.
        const Vec2 share = glm::clamp((place - box.Min()) / box.Size(), 0.0f, 1.0f);
        return OverlayVertex{placed.ToScreen(place), uv.Min() + uv.Size() * share, color.WithAlpha(alpha) * tint};
    };
    float startAngle = 0;
    // Anticlockwise from the top right, in step with startAngle, so each arc begins in the
    // direction where the last one ended.
    for (const Vec2 side : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
        const Vec2 center = box.Center() + side * (box.Size() / 2.0f - radius);
        // Both ends count, which gives 9 points a corner and 36 in all. The straight sides arise
        // between one corner's last point and the next one's first.
        for (int step = 0; step <= kArcSteps; ++step) {
            const float angle = startAngle + kPi / 2 * static_cast<float>(step) / kArcSteps;
            const Vec2 outwards{std::cos(angle), std::sin(angle)};
            inner.push_back(vertex(center + outwards * (radius - halfPixel), color.a));
            outer.push_back(vertex(center + outwards * (radius + halfPixel), 0));
        }
        startAngle += kPi / 2;
    }
    batch.Add(picture, inner);
    // `previous` starts at the last point, which closes the ring. Both rings must have matching
    // indices.
    for (std::size_t i = 0, previous = inner.size() - 1; i < inner.size(); previous = i++) {
        batch.Add(picture, std::array{inner[previous], outer[previous], outer[i], inner[i]});
    }
}

// `slice` counts texels in the picture and units in the box. A slice of 16 in a picture 64 wide
// takes a quarter of its width; in a box only 20 wide those corners are squeezed into 10 units
// each.
void Painter::SlicedPicture(const Texture& picture, float slice, Color color) {
    const Rect area = Snapped(placed.rect);
    const Vec2 reach = glm::min(Vec2(slice), area.Size() / 2.0f);
    const Vec2 share = slice / Vec2(picture.Width(), picture.Height());
    Grid(picture, {area.Min(), area.Min() + reach, area.Max() - reach, area.Max()},
         {Vec2(0), share, 1.0f - share, Vec2(1)}, color, color, false);
}

void Painter::Icon(char32_t character, Color color) {
    Font* font = Font::Of(Typeface::Icons);
    if (font == nullptr) return;
    // A whole number of pixels, from the shorter side, so that the icon fits the box.
    const float size = std::round(std::min(placed.rect.width, placed.rect.height) * pixelsPerUnit);
    const Vec2 corner = Snapped(placed.rect).Center() - size / pixelsPerUnit / 2;
    Glyph({.font = Typeface::Icons, .glyph = font->GlyphOf(character).index, .size = size}, corner, false, color);
}

void Painter::Glyphs(const TextLayout& layout, float outline, Color color) {
    // One key serves the whole text, and only its glyph changes.
    Atlas::Key key{.font = layout.style.font, .size = ToPixels(layout.style.size), .stroke = ToPixels(outline)};
    for (const TextLayout::Placed& glyph : layout.glyphs) {
        key.glyph = glyph.glyph;
        Glyph(key, placed.rect.Min() + glyph.pen, key.size < kSmallLetters, color);
    }
}

void Painter::Glyph(Atlas::Key key, Vec2 pen, bool finePositioning, Color color) {
    if (key.size < 1) return;
    if (placed.IsUpright()) {
        const Vec2 exact = placed.ToScreen(pen);
        // With three places, 10.4 becomes 10.333: the pen goes to pixel 10 and the shift is a
        // third. A glyph thus needs at most three entries for each size and stroke.
        const float x = finePositioning ? std::round(exact.x * kPenPhases) / kPenPhases : std::round(exact.x);
        // The second rounding removes the float error left by the subtraction, so that equal
        // shifts give equal keys wherever the letter stands.
        key.shift = std::round((x - std::floor(x)) * kPenPhases) / kPenPhases;
        pen = placed.ToLocal({std::floor(x), std::round(exact.y)});
    }
    const Atlas::Entry& entry = Find(key);
    const Rect area =
        Rect::FromMinMax(pen + entry.pixels.Min() / pixelsPerUnit, pen + entry.pixels.Max() / pixelsPerUnit);
    Quad(SharedAtlas().Picture(), area, entry.uv, color, color);
}

}  // namespace kv
