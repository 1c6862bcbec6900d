/*
 * Paints a shadow, then a body and its border, showing only the share given by `fill`. Paint
 * chooses how to cut: not at all when full, once for a straight fill, or twice for each half turn
 * of a radial one. Every route ends in PaintBody, which picks an icon, a picture or a box, so the
 * border is cut along with the body. The shadow is drawn before any of these cuts.
 */
#include "platform/gui/UiImage.h"

#include <algorithm>

#include "platform/gui/draw/Painter.h"
#include "platform/render/Texture.h"
#include "platform/scene/Fields.h"

namespace kv {
namespace {

constexpr Rect kWholePicture{0, 0, 1, 1};

Rect ScaledAboutCenter(const Rect& rect, Vec2 factor) {
    const Vec2 reach = rect.Size() * factor * 0.5f;
    return Rect::FromMinMax(rect.Center() - reach, rect.Center() + reach);
}

/// The share of each side of `area` that the picture spans when all of it shows, undistorted.
Vec2 ContainedShare(const Texture& picture, const Rect& area) {
    // A picture of 200 by 100 in an area of 100 by 100 has a zoom of (0.5, 1). Dividing the
    // smaller by both gives (1, 0.5): full width, half the height.
    const Vec2 zoom = area.Size() / Vec2(picture.Width(), picture.Height());
    return std::min(zoom.x, zoom.y) / zoom;
}

}  // namespace

void UiImage::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", sprite);
    fields("fit", fit);
    fields("slice", slice);
    fields("radius", radius);
    fields("bottomColor", bottomColor);
    fields("border", border);
    fields("borderColor", borderColor);
    fields("shadow", shadow);
    fields("shadowColor", shadowColor);
    fields("fill", fill);
    fields("fillMethod", fillMethod);
}

void UiImage::Paint(Painter& painter) const {
    const Rect& area = painter.Placed().rect;
    // Written as a negation so that a fill that is not a number also paints nothing.
    if (area.width <= 0 || area.height <= 0 || !(fill > 0)) return;
    if (shadow > 0 && sprite.Glyph() == 0) painter.Shadow(radius, shadow, shadowColor, color.a >= 1);

    if (fill >= 1) {
        PaintBody(painter);
    } else if (fillMethod == FillMethod::Radial) {
        PaintSector(painter);
    } else {
        const Vec2 direction = fillMethod == FillMethod::Horizontal ? Vec2(1, 0) : Vec2(0, 1);
        // The normal points back to where the fill starts, and that side is kept. A horizontal
        // fill of 0.25 in a width of 200 keeps the left 50.
        const ScopedCut cut(painter, area.Min() + area.Size() * fill, -direction);
        PaintBody(painter);
    }
}

void UiImage::PaintSector(Painter& painter) const {
    const Vec2 center = painter.Placed().rect.Center();
    // A fill of 0.75 paints the body twice: from 0 to 0.5, then from 0.5 to 0.75 of a turn.
    for (const float start : {0.0f, 0.5f}) {
        if (fill <= start) continue;
        // Half a turn at most is convex, so two cuts bound it.
        const auto clockwiseAt = [](float turns) {
            // Gives the normal of the cut, at right angles to the hand of the clock: 0 turns gives
            // (1, 0), which keeps the right half, where a clockwise sweep from the top begins.
            return Vec2(std::cos(2 * kPi * turns), -std::sin(2 * kPi * turns));
        };
        const ScopedCut from(painter, center, clockwiseAt(start));
        const ScopedCut to(painter, center, -clockwiseAt(std::min(fill, start + 0.5f)));
        PaintBody(painter);
    }
}

void UiImage::PaintBody(Painter& painter) const {
    if (sprite.Glyph() != 0) {
        painter.Icon(sprite.Glyph(), color);
    } else if (sprite.Picture()) {
        PaintPicture(painter);
    } else if (fit != ImageFit::Contain) {
        painter.Box(radius, color, bottomColor.value_or(color));
    }
    if (border > 0) painter.Border(radius, border, borderColor);
}

void UiImage::PaintPicture(Painter& painter) const {
    const Texture& picture = *sprite.Picture();
    Rect area = painter.Placed().rect;
    Rect uv = kWholePicture;
    // Slicing comes before `fit` and `radius`, and neither has an effect on a sliced picture.
    if (slice > 0) return painter.SlicedPicture(picture, slice, color);

    const Vec2 share = ContainedShare(picture, area);
    if (fit == ImageFit::Contain) area = ScaledAboutCenter(area, share);
    // The shares swap axes because the picture is now cropped instead of the area. With a share of
    // (1, 0.5), the middle half of the picture's width shows at its full height.
    if (fit == ImageFit::Cover) uv = ScaledAboutCenter(uv, {share.y, share.x});
    painter.Picture(picture, area, uv, radius, color);
}

}  // namespace kv
