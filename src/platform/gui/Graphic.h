#pragma once

#include "platform/gui/UiRect.h"
#include "platform/math/Color.h"

namespace kv {

class Painter;

/// Something that fills its object's rectangle on a canvas. Fields: "color", "blocks".
class Graphic : public Component {
public:
    void Describe(Fields& fields) override;
    virtual void Paint(Painter& painter) const = 0;

    [[nodiscard]] UiRect& Frame() const { return UiRect::Of(Object()); }

    Color color = kWhite;
    Color tint = kWhite;  ///< Multiplies the colour: for a control's passing states.
    bool blocks = true;   ///< The pointer hits it.
};

/// An invisible touch area.
class NonDrawingGraphic final : public Graphic {
public:
    void Paint(Painter&) const override {}
};

}  // namespace kv
