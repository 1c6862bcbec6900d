#pragma once

#include <vector>

#include "history/actions/BaseAction.h"

namespace kv {

class PieceObject;

namespace Replay {

/// Hides bricks, each with its whole model, and clears the selection.
class DeleteAction final : public BaseAction {
public:
    /// The selected brick comes first: an undo selects it again.
    static void Push(const std::vector<PieceObject*>& bricks);

    [[nodiscard]] ActionEnum Enum() const override { return ActionEnum::DeleteAction; }

private:
    bool Forwards() override;
    void Backwards() override;
    void WriteBody(ByteWriter& writer) const override;
    void ReadBody(ByteReader& reader) override;

    std::vector<std::int32_t> group;  ///< Ids.
};

}  // namespace Replay
}  // namespace kv
