#pragma once

#include <vector>

#include "history/actions/AssemblyState.h"
#include "history/actions/BaseAction.h"

// Each of these takes back its opposite on top of the history instead of being recorded.
namespace kv {

class ConnectionNodeDefine;
class ConnectionPieceDefine;

namespace Replay {

/// Joins the selection, or its whole model, by studs to other bricks or tiles.
class ConnectPM final : public BaseAction {
public:
    /// Of `candidate` only the side that stays is used. Plays the sound.
    static void Push(const ConnectionPieceDefine& candidate);

    [[nodiscard]] ActionEnum Enum() const override { return ActionEnum::ConnectPM; }

private:
    bool Forwards() override;
    void Backwards() override;
    void WriteBody(ByteWriter& writer) const override;
    void ReadBody(ByteReader& reader) override;

    std::vector<IndexPiece> Bs;  ///< The side that stays.

    BrickHandles As;  ///< The side that moved.
    AssemblyState before;
};

/// Cuts the studs that hold the selection and lifts it off. Nothing happens when there are none.
class DisconnectPM final : public BaseAction {
public:
    /// Cuts what PieceObject::GetDisconect finds, or takes back a ConnectPM on top.
    static void Push();
    /// Cuts the selection's whole block from the ground; always recorded.
    static void PushFromGround();

    [[nodiscard]] ActionEnum Enum() const override { return ActionEnum::DisconnectPM; }

private:
    bool Forwards() override;
    void Backwards() override;
    void WriteBody(ByteWriter& writer) const override;
    void ReadBody(ByteReader& reader) override;

    bool bungGoc = false;  ///< From the ground.

    std::vector<std::pair<IndexNode, IndexNode>> cut;
    AssemblyState before;
};

/// Makes a pin joint.
class ConnectMM : public BaseAction {
public:
    /// Records a ConnectMM or a DisconnectMM, as `candidate` says. Plays the sound.
    static void Push(const ConnectionNodeDefine& candidate);

    [[nodiscard]] ActionEnum Enum() const override { return ActionEnum::ConnectMM; }

private:
    bool Forwards() override;
    void Backwards() override;
    void WriteBody(ByteWriter& writer) const override;
    void ReadBody(ByteReader& reader) override;
    [[nodiscard]] bool IsOppositeOf(const ConnectMM& other) const;

    IndexNode a;
    IndexNode b;

    AssemblyState before;
};

/// Undoes a pin joint.
class DisconnectMM final : public ConnectMM {
public:
    [[nodiscard]] ActionEnum Enum() const override { return ActionEnum::DisconnectMM; }
};

}  // namespace Replay
}  // namespace kv
