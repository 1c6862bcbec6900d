#pragma once

#include <vector>

#include "history/actions/BaseAction.h"
#include "platform/core/Handle.h"

namespace kv {

class PieceObject;

namespace Replay {

/// A drag of the selection and of what it carries. It takes the poses at its end when it is flushed.
class PositionAction final : public BaseAction {
public:
    /// Call before anything moves or changes its layer. The result is the group to drag, one brick for each loose brick
    /// or model: the selection's First, then what rests on it. A replay finds the group again by the same rule.
    static std::vector<PieceObject*> Push();
    /// Ends the open drag as if it had never begun. False when its brick came from the palette and is now destroyed.
    static bool Cancel();

    [[nodiscard]] ActionEnum Enum() const override { return ActionEnum::PositionAction; }
    [[nodiscard]] std::optional<Bounds> GetBounds() override;

private:
    struct Poses {
        std::vector<Vec3> positions;
        std::vector<Quat> rotations;
    };

    bool Forwards() override;
    void Backwards() override;
    bool Flushed() override;
    void WriteBody(ByteWriter& writer) const override;
    void ReadBody(ByteReader& reader) override;
    [[nodiscard]] Poses CurrentPoses() const;
    void Apply(const Poses& poses) const;

    Poses after;

    Poses before;
    std::vector<Handle<PieceObject>> group;
};

/// All the turns of the selection while the rotation panel is open.
class RotateAction final : public BaseAction {
public:
    /// Call when the panel opens. It leaves the history again if nothing is turned.
    static void Push();
    /// Call before each turn. False when no rotation is open: then do not turn.
    static bool MarkChanged();

    [[nodiscard]] ActionEnum Enum() const override { return ActionEnum::Rotate; }

private:
    bool Forwards() override;
    void Backwards() override;
    bool Flushed() override;
    void WriteBody(ByteWriter& writer) const override;
    void ReadBody(ByteReader& reader) override;
    bool Begin();

    Vec3 newPos = kZero;
    Quat newQuat = kNoRotation;

    Handle<PieceObject> brick;
    Vec3 oldPos = kZero;
    Quat oldQuat = kNoRotation;
    bool hasChanged = false;
};

}  // namespace Replay
}  // namespace kv
