#pragma once

#include <optional>

#include "model/BoundBox.h"
#include "model/QList.h"

namespace kv::Replay {

/// Things that move together. Each member is a loose brick or the `First` of a model; destroyed ones are passed over.
class GroupFirstOnly {
public:
    GroupFirstOnly() = default;
    explicit GroupFirstOnly(const Bricks& firstOnlys);

    [[nodiscard]] Bricks Members() const;

    void MoveGroup(Vec3 move) const;
    /// Moves the group; whatever it runs into joins it and moves as well, each once. Nothing fixed to the ground joins,
    /// nor the bricks of `ignored` and their models.
    void Push(Vec3 move, const Bricks& ignored = {});

    static void MoveGroup(const Bricks& group, Vec3 move);
    static void SetLayer(const Bricks& group, int layer);
    /// The first overlap of a member with something else.
    [[nodiscard]] static std::optional<ColliderPair> Overlap_GetPair(const Bricks& group);
    /// About how far, up to `max`, the pair's own collider must move along the unit vector `away` to come free.
    [[nodiscard]] static Vec3 ClosetDistance(const ColliderPair& pair, Vec3 away, float max);

private:
    /// Moves `source` and returns the members that this adds.
    Bricks Push_Step(Vec3 move, const Bricks& source);

    QList<PieceObject> members;
};

}  // namespace kv::Replay
