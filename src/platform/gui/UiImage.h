#pragma once

#include <optional>

#include "platform/gui/Graphic.h"
#include "platform/gui/Sprite.h"

namespace kv {

/// How a picture meets a rectangle of other proportions. Contain draws no box while there is no sprite.
enum class ImageFit { Stretch, Contain, Cover };
constexpr std::string_view EnumNames(ImageFit) {
    return "Stretch Contain Cover";
}

/// Which way a partly filled image grows: from the left, from the bottom, or clockwise from the top.
enum class FillMethod { Horizontal, Vertical, Radial };
constexpr std::string_view EnumNames(FillMethod) {
    return "Horizontal Vertical Radial";
}

/// A sprite or, without one, a box of plain colour. Corners, borders, shadows and icons are sharp at any scale.
///
///     "Image": {"color": "card", "radius": 12, "shadow": 8}                       // a radius of 999 makes a disc or a
///     pill "Image": {"color": "green", "bottomColor": "greenDark", "border": 2, "borderColor": "card"} "Image":
///     {"sprite": "undo", "color": "blue"}                                // an icon: the largest square that fits
///     "Image": {"sprite": "Levels/town", "fit": "Cover", "radius": 8}
///     "Image": {"sprite": "Hud/Frame", "slice": 12}
///     "Image": {"fillMethod": "Radial", "fill": 0.5, "radius": 999, "color": "clear", "border": 6, "borderColor":
///     "amber"}
class UiImage : public Graphic {
public:
    void Describe(Fields& fields) override;
    void Paint(Painter& painter) const override;

    Sprite sprite;
    ImageFit fit = ImageFit::Stretch;
    float slice = 0;                   ///< Texels along each edge of the picture that keep their size, one unit each.
    float radius = 0;                  ///< Of the corners.
    std::optional<Color> bottomColor;  ///< Makes a gradient from `color` at the top.
    float border = 0;                  ///< Width of a line along the inside of the edge.
    Color borderColor = kWhite;
    float shadow = 0;  ///< How far a soft shadow spreads; it falls a little below.
    Color shadowColor{0.04f, 0.13f, 0.25f, 0.3f};
    float fill = 1;  ///< The share that shows, from 0 to 1.
    FillMethod fillMethod = FillMethod::Horizontal;

private:
    void PaintSector(Painter& painter) const;
    void PaintBody(Painter& painter) const;
    void PaintPicture(Painter& painter) const;
};

}  // namespace kv
