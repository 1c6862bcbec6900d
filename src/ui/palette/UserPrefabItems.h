#pragma once

#include <optional>

#include "model/UserPrefab.h"
#include "platform/core/Bytes.h"
#include "ui/palette/GridItem.h"

namespace kv {

/// A slot in which the player keeps a brick or a whole model: a record and a picture, two files that outlive the scene.
class UserPrefabItemDetail final : public IGridItem {
public:
    /// Reads the slot's files. It is empty, and shows `emptySprite`, unless both exist and the record is sound.
    UserPrefabItemDetail(int id, Sprite emptySprite);

    /// Stores a loose brick, or the whole model of a joined one. False, and the slot as it was, when writing fails.
    bool Save(PieceObject& brick);

    [[nodiscard]] const std::optional<UserPrefab>& userPrefab() const { return record; }

    [[nodiscard]] Sprite sprite() override { return picture; }
    [[nodiscard]] std::string Name() const override;
    [[nodiscard]] std::string Caption() const override;
    PieceObject* TakeOut(const SpawnPlace& place) override;

private:
    void SetSprite(ByteView png);

    int id;
    std::optional<UserPrefab> record;
    Sprite picture;
};

/// The palette's category of user model slots. Field: "dragHere", the sprite of an empty slot.
class UserPrefabItems final : public DummyGridItem {
public:
    static constexpr int kSlotCount = 24;

    /// Fills the first slots with the built-in models after installation, at each start until they are written.
    static void CopyResource();

    void Describe(Fields& fields) override;

private:
    [[nodiscard]] int Rows() const override { return 1; }
    [[nodiscard]] Entries MakeEntries() override;

    Sprite dragHere;
};

}  // namespace kv
