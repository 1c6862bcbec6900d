#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "bake/models/PlacedBrick.h"
#include "model/Bricks.h"

namespace kv::bake {

/// A plan built out of real bricks, as a player would build it: from the bottom up, each brick laid on the studs and
/// then pressed home. The bricks last as long as this does, and ignore whatever else is in the scene.
class Assembly {
public:
    struct Part {
        PieceNetwork record;
        std::vector<const PlacedBrick*> bricks;
        bool hasRotor = false;
    };

    /// Throws DataError where bricks collide.
    explicit Assembly(std::span<const PlacedBrick> plan);

    /// In the order of their first bricks in the plan.
    [[nodiscard]] std::vector<Part> Parts() const;

private:
    /// Destroys them even when the constructor throws.
    struct Spawned {
        Bricks bricks;  ///< By their place in the plan.

        Spawned() = default;
        Spawned(const Spawned&) = delete;
        Spawned& operator=(const Spawned&) = delete;
        ~Spawned();
    };

    void Press(PieceObject& brick);
    void Pin(PieceObject& brick) const;
    [[nodiscard]] Bricks Own(Bricks bricks) const;
    [[nodiscard]] Bricks Overlapped(const PieceObject& brick) const;

    Spawned spawned;
    std::unordered_map<const PieceObject*, const PlacedBrick*> planned;
};

}  // namespace kv::bake
