#pragma once

#include <vector>

#include "history/actions/BaseAction.h"
#include "model/iVector2.h"
#include "world/Room.h"

namespace kv {

struct TMap;

namespace Replay {

/// One dab of the terrain brush: it changes a square of cells and builds the tiles there anew.
class TerrainAction : public BaseAction {
public:
    /// `TerrainAction::Push(std::make_unique<RaiseAction>(cell, 3))`. False, and nothing recorded, when no cell
    /// changes.
    static bool Push(std::unique_ptr<TerrainAction> action);

    /// `size` is the brush's width: 1, 3, 5 or 7.
    explicit TerrainAction(iVector2 center = {}, int size = 1)
        : center(center), size(static_cast<std::uint8_t>(size)) {}

    [[nodiscard]] std::optional<Bounds> GetBounds() final;

protected:
    /// The height, in steps, that must be free of bricks over a cell of this height; 0 for no test.
    [[nodiscard]] virtual int OnCheckAffecteds(std::uint8_t height) const { return height + 1; }
    /// False when the cell stays as it is.
    virtual bool OnModify(TMap& cell) const = 0;
    void WriteBody(ByteWriter& writer) const override;
    void ReadBody(ByteReader& reader) override;

private:
    bool Forwards() final;
    void Backwards() final;

    iVector2 center;
    std::uint8_t size;

    std::vector<Terrain::Room> oldRooms;  ///< The tiles that the last execution replaced.
};

class RaiseAction final : public TerrainAction {
public:
    using TerrainAction::TerrainAction;
    [[nodiscard]] ActionEnum Enum() const override { return ActionEnum::Raise; }

private:
    bool OnModify(TMap& cell) const override;
};

class LowerAction final : public TerrainAction {
public:
    using TerrainAction::TerrainAction;
    [[nodiscard]] ActionEnum Enum() const override { return ActionEnum::Lower; }

private:
    bool OnModify(TMap& cell) const override;
};

/// A dab that gives every cell the same height, colour or family.
class TerrainValueAction : public TerrainAction {
public:
    explicit TerrainValueAction(iVector2 center = {}, int size = 1, std::uint8_t flatValue = 0)
        : TerrainAction(center, size), flatValue(flatValue) {}

protected:
    std::uint8_t flatValue;

private:
    void WriteBody(ByteWriter& writer) const final;
    void ReadBody(ByteReader& reader) final;
};

class FlattenAction final : public TerrainValueAction {
public:
    using TerrainValueAction::TerrainValueAction;
    [[nodiscard]] ActionEnum Enum() const override { return ActionEnum::Flatten; }

private:
    [[nodiscard]] int OnCheckAffecteds(std::uint8_t height) const override;
    bool OnModify(TMap& cell) const override;
};

class ColoringAction final : public TerrainValueAction {
public:
    using TerrainValueAction::TerrainValueAction;
    [[nodiscard]] ActionEnum Enum() const override { return ActionEnum::Coloring; }

private:
    [[nodiscard]] int OnCheckAffecteds(std::uint8_t /*height*/) const override { return 0; }
    bool OnModify(TMap& cell) const override;
};

class KnobAction final : public TerrainValueAction {
public:
    using TerrainValueAction::TerrainValueAction;
    [[nodiscard]] ActionEnum Enum() const override { return ActionEnum::Knob; }

private:
    bool OnModify(TMap& cell) const override;
};

}  // namespace Replay
}  // namespace kv
