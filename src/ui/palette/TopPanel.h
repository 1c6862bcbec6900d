#pragma once

#include <vector>

#include "platform/gui/ScrollView.h"
#include "ui/palette/GridItem.h"
#include "ui/palette/LibraryItem.h"

namespace kv {

class ColorSampler2D;
class TopPanelGrid;

/// The strip of the palette: it shows one list of entries, and lets them be clicked or dragged out across its left
/// edge.
///
/// Fields: "colorSampler", and "grids", one for each number of lanes. Action: "OnHomeClicked".
class TopPanel final : public ScrollView, public IPointerDown, public IPointerClick {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void Update() override;

    /// `list` must live for as long as it is shown.
    void Show(int rows, GridItemList& list);
    void Refresh();
    /// Shows the categories; in the upgrade scene, the inventory.
    void OnHomeClicked();
    [[nodiscard]] bool ShowsHome() const { return cached == &home; }

    /// Null when there is no cell at that pixel.
    [[nodiscard]] IGridItem* GetHovered(Vec2 screenPoint) const;
    /// The strip's left edge, in pixels.
    [[nodiscard]] float yMinScreenSpace() const;
    /// Where a brick appears on `ray`, given how far along it something was hit.
    [[nodiscard]] static Vec3 GetDragHitPoint(const Ray& ray, std::optional<float> hitDistance);

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerClick(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

    Handle<ColorSampler2D> colorSampler;

private:
    [[nodiscard]] IGridItem* GetGridItemAt(int index) const;
    [[nodiscard]] SpawnPlace PlaceUnderPointer() const;
    void DragItemEnd(PointerEvent& event, PieceObject& brick);
    void Reload();

    std::vector<Handle<TopPanelGrid>> grids;
    Handle<TopPanelGrid> grid;
    GridItemList home;
    GridItemList* cached = nullptr;  ///< The list shown.
    int pressedIndex = -1;
    Inventory inventory;
    bool inventoryChanged = false;
};

}  // namespace kv
