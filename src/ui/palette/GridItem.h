#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/gui/Sprite.h"
#include "platform/math/Color.h"
#include "platform/math/Rotation.h"
#include "platform/scene/Component.h"

namespace kv {

class PieceObject;
class TopPanel;

/// Where, and how, a brick that is dragged out of the palette appears.
struct SpawnPlace {
    Vec3 point = kZero;
    float cameraYaw = 0;
    int colorId = 0;

    /// A quarter turn that faces the camera, for a type whose front is `rotY` degrees off.
    [[nodiscard]] Quat Facing(float rotY = 0) const;
};

/// An entry of the palette.
class IGridItem {
public:
    virtual ~IGridItem() = default;

    /// May be drawn on the first call.
    [[nodiscard]] virtual Sprite sprite() = 0;
    [[nodiscard]] virtual Color color() const { return kWhite; }
    /// It is a sticker, which may be white, and shows on a coloured plate.
    [[nodiscard]] virtual bool IsSticker() const { return false; }
    /// Its cell's object is named so.
    [[nodiscard]] virtual std::string Name() const = 0;
    [[nodiscard]] virtual std::string Caption() const { return {}; }
    /// The number of bricks that it stands for; 0 shows none.
    [[nodiscard]] virtual int Count() const { return 0; }
    /// It is the colour, sky or tool in use.
    [[nodiscard]] virtual bool IsChosen(const TopPanel& /*parent*/) const { return false; }

    virtual void OnItemClicked(TopPanel& /*parent*/) {}
    /// Spawns what it stands for, as a step of the history. Null for an entry that cannot be dragged out.
    virtual PieceObject* TakeOut(const SpawnPlace& /*place*/) { return nullptr; }
};

/// What the strip shows. It does not own the entries.
struct GridItemList {
    std::vector<IGridItem*> values;
    float yPos = 0;  ///< How far it was scrolled when it was last shown.
};

/// A category of the palette: a click shows its entries, which are made at the first one. Field: "icon".
class DummyGridItem : public Component, public IGridItem {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] Sprite sprite() override { return icon; }
    [[nodiscard]] std::string Name() const override;
    [[nodiscard]] std::string Caption() const override { return Name(); }
    void OnItemClicked(TopPanel& parent) override;

protected:
    using Entries = std::vector<std::unique_ptr<IGridItem>>;

    /// The number of lanes that its entries are shown in.
    [[nodiscard]] virtual int Rows() const { return 2; }
    [[nodiscard]] virtual Entries MakeEntries() = 0;

    Sprite icon;

private:
    Entries entries;
    GridItemList itemList;
};

}  // namespace kv
