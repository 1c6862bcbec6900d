#pragma once

#include "history/actions/BaseAction.h"
#include "platform/core/Handle.h"

namespace kv {

class PieceObject;

namespace Replay {

/// A change of the selection. While open it is replaced by the next one, and does not count as a step to undo.
class SelectAction final : public BaseAction {
public:
    /// Null, or a terrain tile, selects nothing.
    static void Push(PieceObject* newSelect);

    [[nodiscard]] ActionEnum Enum() const override { return ActionEnum::SelectAction; }
    [[nodiscard]] std::optional<Bounds> GetBounds() override;

private:
    bool Forwards() override;
    void Backwards() override;
    void WriteBody(ByteWriter& writer) const override;
    void ReadBody(ByteReader& reader) override;

    std::int32_t newIndex = 0;  ///< An id; 0 for none.

    Handle<PieceObject> oldSelection;
};

}  // namespace Replay
}  // namespace kv
