#pragma once

#include <functional>

namespace kv {

class PieceObject;

/// What the editor needs of the brick palette, reached through Published<IPalette>.
class IPalette {
public:
    /// Stores a brick, with its model, in one user model slot and refreshes the palette.
    using ModelSlot = std::function<void(PieceObject&)>;

    /// The palette's left edge, in pixels from the left of the screen.
    [[nodiscard]] virtual float yMinScreenSpace() const = 0;
    /// The index of the panel that was used last.
    [[nodiscard]] virtual int LastPanelId() const = 0;
    /// The colour id that a panel's sampler shows.
    [[nodiscard]] virtual int SampledColor(int panelIndex) const = 0;
    /// The slot under the pointer; empty over any other entry.
    [[nodiscard]] virtual ModelSlot HoveredModelSlot() = 0;

protected:
    ~IPalette() = default;
};

}  // namespace kv
