#pragma once

#include "platform/gui/UiRect.h"

namespace kv {

/// Keeps the active children that have a rectangle in a row, a column or a grid, each at its own size.
///
///     "Flow": {"gap": 8}                                      // a row, centred in this rectangle
///     "Flow": {"columns": 1, "gap": 6, "align": "TopLeft"}    // a column
///     "Flow": {"columns": 4, "gap": 6, "fit": true, "padding": 8}   // a grid that this rectangle then wraps
class Flow final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { Arrange(); }
    void AfterUpdate() override { Arrange(); }

    /// Runs by itself every frame; call it to read the places at once after a change.
    void Arrange();

    int columns = 0;  ///< 0 for one row of any length.
    float gap = 0;
    float padding = 0;
    Anchor align = Anchor::Center;
    bool fit = false;  ///< Sizes the axes that are not stretched to the content.
};

}  // namespace kv
