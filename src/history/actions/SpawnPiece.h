#pragma once

#include "history/actions/BaseAction.h"
#include "model/Piece.h"
#include "platform/core/Handle.h"

namespace kv {

class PieceObject;

namespace Replay {

/// A new brick or model. While open it absorbs the drags of that brick, and so records where it ends up.
class SpawnPiece final : public BaseAction {
public:
    /// Makes the brick, with a new id, and selects it. Null, and nothing recorded, when it cannot be made.
    static PieceObject* Push(Piece piece);
    /// The same for a model; the result is its brick at `selected`.
    static PieceObject* Push(PieceNetwork model, int selected);
    /// The same for a brick, or the model of a brick, that has just been made and stands where it will stay.
    static void Adopt(PieceObject& made);

    /// A drag of its brick begins.
    void NoteDrag();
    /// Puts the brick back where the last drag began. False when that drag brought it from the palette.
    bool RevertDrag();

    [[nodiscard]] ActionEnum Enum() const override { return ActionEnum::SpawnPiece; }
    [[nodiscard]] std::optional<Bounds> GetBounds() override;
    void EndPreview() override;
    void Discard() override;

private:
    static void Begin(PieceObject& made);
    bool Forwards() override;
    void Backwards() override;
    bool Flushed() override;
    void WriteBody(ByteWriter& writer) const override;
    void ReadBody(ByteReader& reader) override;
    /// Makes the brick of a record that was read from a file.
    bool Prepare();

    bool isNetwork = false;
    std::int32_t sIndex = 0;  ///< Of the chosen brick in `pn`.
    Piece piece;
    PieceNetwork pn;

    Handle<PieceObject> brick;
    Handle<PieceObject> lastSelected;
    bool previewed = false;  ///< Made for the replay camera, and not yet executed.
    int drags = 0;
    Vec3 dragStart = kZero;
    Quat dragStartRotation = kNoRotation;
};

/// A copy of the selected brick, or of its whole model.
class DuplicateAction final : public BaseAction {
public:
    /// Records and selects `clone`: a copy of the selection that has just been made and placed.
    static void Push(PieceObject& clone);

    [[nodiscard]] ActionEnum Enum() const override { return ActionEnum::DuplicateAction; }
    [[nodiscard]] std::optional<Bounds> GetBounds() override;
    void Discard() override;

private:
    bool Forwards() override;
    void Backwards() override;
    void WriteBody(ByteWriter& writer) const override;
    void ReadBody(ByteReader& reader) override;

    Vec3 spawnPoint = kZero;

    Handle<PieceObject> source;
    Handle<PieceObject> clone;
};

}  // namespace Replay
}  // namespace kv
