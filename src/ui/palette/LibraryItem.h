#pragma once

#include <memory>
#include <vector>

#include "model/LibraryBrick.h"
#include "ui/palette/GridItem.h"

namespace kv {

/// The bricks of one type in the inventory, as an entry of the palette.
class LibraryItem final : public IGridItem {
public:
    [[nodiscard]] Sprite sprite() override;
    [[nodiscard]] std::string Name() const override { return pieces.front().name; }
    [[nodiscard]] int Count() const override { return static_cast<int>(pieces.size()); }
    PieceObject* TakeOut(const SpawnPlace& place) override;

    LibraryStack pieces;

private:
    Sprite tex;
    Piece pictured;  ///< The record that `tex` shows.
};

/// The inventory as the palette lists it.
class Inventory {
public:
    /// The entries as the inventory now stands. Types that are left keep their order and their pictures.
    [[nodiscard]] std::vector<IGridItem*> Reload();

private:
    std::vector<std::unique_ptr<LibraryItem>> items;
};

}  // namespace kv
