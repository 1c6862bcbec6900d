#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/math/Geometry.h"

namespace kv {

class ByteReader;
class ByteWriter;

namespace Replay {

/// The first byte of an action's record. A spawned model is a SpawnPiece too, so nothing has the code 2.
enum class ActionEnum : std::uint8_t {
    SpawnPiece = 1,
    DuplicateAction = 3,
    SelectAction,
    PositionAction,
    ConnectPM,
    DisconnectPM,
    ConnectMM,
    DisconnectMM,
    Rotate,
    SetColor,
    DeleteAction,
    Flatten,
    Raise,
    Lower,
    Coloring,
    Knob,
    DecalApply,
    Skybox,
};

[[nodiscard]] constexpr bool IsTerrainAction(ActionEnum code) {
    return code >= ActionEnum::Flatten && code <= ActionEnum::Knob;
}

/// One edit of a build scene, which can be taken back and recorded. Each kind enters the history through its own static
/// `Push`; most act on the selected brick, and in a replay rely on the SelectAction before them.
class BaseAction {
public:
    virtual ~BaseAction() = default;

    [[nodiscard]] virtual ActionEnum Enum() const = 0;

    /// A record that does not fit the scene is skipped with a log line, and so is its undo.
    void Execute(bool undo);

    /// The newest action stays open, and may still change, until the history flushes it.
    [[nodiscard]] bool IsFlushed() const { return flushed; }
    /// False when it turns out to have changed nothing and should leave the history.
    bool Flush();

    /// What the replay camera should show, in world space.
    [[nodiscard]] virtual std::optional<Bounds> GetBounds() { return std::nullopt; }
    /// The replay turned back after GetBounds, without having executed this.
    virtual void EndPreview() {}

    /// The code, then the body.
    void Write(ByteWriter& writer) const;
    /// Null for an unknown code. Whether the body was whole is for `reader` to say.
    [[nodiscard]] static std::unique_ptr<BaseAction> LoadFromBytes(ByteReader& reader);

    /// The undone action leaves the history for good: what it made can go.
    virtual void Discard() {}

protected:
    /// False, with nothing changed, when the action does not fit the scene.
    virtual bool Forwards() = 0;
    virtual void Backwards() = 0;
    virtual bool Flushed() { return true; }
    virtual void WriteBody(ByteWriter& writer) const = 0;
    virtual void ReadBody(ByteReader& reader) = 0;

private:
    bool flushed = false;
    bool skipped = false;
};

}  // namespace Replay
}  // namespace kv
