#pragma once

#include <memory>
#include <string>

#include "platform/gui/Graphic.h"
#include "platform/gui/draw/Font.h"

namespace kv {

struct TextLayout;

/// UTF-8 text, rasterised at its real pixel size. It does not block the pointer unless told to.
///
///     "Text": {"text": "Play", "size": 16, "color": "blue", "align": "Left", "wrap": true, "font": "Medium"}
///     "Text": {"text": "LAP 1/3", "outline": 1.5, "outlineColor": "ink"}     // for text that stands over the 3D view
class Text : public Graphic {
public:
    Text();
    ~Text() override;

    void Describe(Fields& fields) override;
    void Paint(Painter& painter) const override;

    /// What the text takes up at its full size, in canvas units; wrapped text breaks at the rectangle's width.
    [[nodiscard]] Vec2 PreferredSize() const;
    /// False when it runs over its rectangle even after shrinking.
    [[nodiscard]] bool Fits() const;

    std::string text;
    float size = 14;     ///< Canvas units to the em.
    float minSize = 11;  ///< Text that does not fit its rectangle shrinks, down to this.
    Anchor align = Anchor::Center;
    Typeface font = Typeface::Bold;
    bool wrap = false;
    float outline = 0;
    Color outlineColor = kBlack;

private:
    struct Cache;
    const TextLayout& LaidOut(Vec2 room) const;

    std::unique_ptr<Cache> cache;
};

}  // namespace kv
