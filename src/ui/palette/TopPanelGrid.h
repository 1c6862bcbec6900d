#pragma once

#include <vector>

#include "platform/gui/Text.h"
#include "platform/gui/UiImage.h"
#include "ui/palette/GridItem.h"

namespace kv {

class Template;

/// One cell of the palette. Fields: "image", "plate", "caption", "txt" (a count, hidden with its parent), "chosen",
/// "iconColor".
class BgGridItem final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetImage(IGridItem& entry) const;
    void SetChosen(bool value) const { chosen->SetActive(value); }

private:
    Handle<UiImage> image;
    Handle<UiRect> plate;
    Handle<Text> caption;
    Handle<Text> txt;
    Handle<SceneObject> chosen;
    Color iconColor = kWhite;  ///< Of a sprite from the icon font, which has none of its own.
};

/// The scrolling content of the palette for one number of lanes: square cells from the top left, across its width.
/// Fields: "model", the template of a cell, and "rowCount", the lanes.
class TopPanelGrid final : public Component {
public:
    static constexpr float kGap = 2;  ///< Canvas units around every cell.

    void Describe(Fields& fields) override;

    /// Shows the entries, scrolled as the list was.
    void SetChildren(const GridItemList& list);
    /// -1 when there is no cell at that pixel.
    [[nodiscard]] int IndexAt(Vec2 screenPoint) const;
    [[nodiscard]] BgGridItem& Cell(int index) const { return *cells[index]; }
    [[nodiscard]] int ActiveCount() const { return activeCount; }
    [[nodiscard]] UiRect& Frame() const { return UiRect::Of(Object()); }

    int rowCount = 1;

private:
    void AddCell(float step);

    std::shared_ptr<Template> model;
    std::vector<Handle<BgGridItem>> cells;  ///< Those in use, then the spare ones; a cell never changes its place.
    int activeCount = 0;
};

}  // namespace kv
