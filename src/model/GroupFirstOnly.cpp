/*
 * Moves a set of bricks and models as one, and lets the set grow by what it runs into. Push works
 * in rounds: each moves the newest members and collects what they now overlap as the next round.
 * Layers mark who takes part while this runs, so they are set before the first query and reset
 * after the last.
 */
#include "model/GroupFirstOnly.h"

#include "model/PieceObject.h"
#include "platform/physics/Physics.h"

namespace kv::Replay {

GroupFirstOnly::GroupFirstOnly(const Bricks& firstOnlys) : members(firstOnlys) {}

Bricks GroupFirstOnly::Members() const {
    return members.ToArray();
}

void GroupFirstOnly::MoveGroup(Vec3 move) const {
    MoveGroup(Members(), move);
}

void GroupFirstOnly::MoveGroup(const Bricks& group, Vec3 move) {
    for (PieceObject* member : group) member->AddForce(move);
}

void GroupFirstOnly::SetLayer(const Bricks& group, int layer) {
    for (PieceObject* member : group) member->SetLayer(layer);
}

void GroupFirstOnly::Push(Vec3 move, const Bricks& ignored) {
    QList<PieceObject> ignoredRoots;
    for (PieceObject* brick : ignored) ignoredRoots.AddUniqueRef(brick->First());

    SetLayer(ignoredRoots.ToArray(), Layer::Ignore);
    // If A runs into B and B into C, the rounds are {A}, {B}, {C} and then an empty one, which
    // ends the loop.
    for (Bricks source = Members(); !source.empty();) source = Push_Step(move, source);
    SetLayer(ignoredRoots.ToArray(), Layer::Brick);
    // Members go to the brick layer whatever layer they came from.
    SetLayer(Members(), Layer::Brick);
}

Bricks GroupFirstOnly::Push_Step(Vec3 move, const Bricks& source) {
    SetLayer(source, Layer::Pushed);
    // The whole round moves before any overlap is tested, so no member is tested against another's
    // old place.
    MoveGroup(source, move);
    Bricks next;
    for (const PieceObject* member : source) {
        for (PieceObject* hit : member->OverlapBox2_NonHide_ParentList(Layer::Pushed)) {
            // The ground test comes first, so that a fixed brick never enters `members`. A model
            // hit through several of its bricks is added once, by its First.
            if (!hit->isGroundLocked() && members.AddUniqueRef(hit->First())) next.push_back(&hit->First());
        }
    }
    return next;
}

std::optional<ColliderPair> GroupFirstOnly::Overlap_GetPair(const Bricks& group) {
    for (const PieceObject* member : group) {
        if (const auto pair = member->OverlapGetPairs_Parent()) return pair;
    }
    return std::nullopt;
}

// Halves the step eight times, going further while the pair overlaps and back once it is free.
// With `max` 8 and a true depth of 3.3 it tries 4, 2, 3, 3.5 and so on to 3.28125, and returns
// 3.25.
Vec3 GroupFirstOnly::ClosetDistance(const ColliderPair& pair, Vec3 away, float max) {
    constexpr int kHalvings = 8;
    const SceneObject& own = pair.own->Object();
    const SceneObject& other = pair.other->Object();
    float distance = 0;
    float step = max;
    bool stuck = true;
    for (int i = 0; i < kHalvings; ++i) {
        step /= 2;
        distance += stuck ? step : -step;
        // Shifting the other collider backwards in the test equals moving the own one forwards,
        // and leaves the scene untouched.
        stuck = Physics::ComputePenetration(*pair.own, own.Position(), own.Rotation(), *pair.other,
                                            other.Position() - away * distance, other.Rotation())
                    .has_value();
    }
    // Stops a hair inside, so that the two are sure to touch.
    return away * (distance - (stuck ? step : 2 * step));
}

}  // namespace kv::Replay
