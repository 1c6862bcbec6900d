/*
 * Builds a planned model in the scene, brick by brick, and joins it up. The constructor spawns
 * bricks in building order and presses each onto those already there, then pins them once all are
 * in place. Parts reads the joined groups back as records. The map from spawned brick to plan
 * entry ties these steps together and keeps other scene objects out.
 */
#include "bake/models/Assembly.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>
#include <unordered_set>

#include "bake/bricks/BrickUnits.h"
#include "model/PieceNetworkObject.h"
#include "model/PieceObject.h"
#include "model/ResourcesManager.h"
#include "platform/storage/DataNode.h"

namespace kv::bake {
namespace {

constexpr float kSeatTolerance = 0.01f;

/// Upright bricks from the bottom up, then the tipped ones as they were written.
std::vector<std::size_t> BuildingOrder(std::span<const PlacedBrick> plan) {
    std::vector<std::size_t> order(plan.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [&](std::size_t i) {
        const bool tipped = plan[i].Up() != kUp;
        // Heights are compared in steps of 0.01, so 0.4 and 0.4004 both count as 40 and keep their
        // written order. Tipped bricks all get 0, which leaves them in written order too.
        return std::pair(tipped, tipped ? 0 : RoundToInt(plan[i].Block().Min().y / kSeatTolerance));
    });
    return order;
}

bool Holds(const Bricks& bricks, const PieceObject* brick) {
    return std::ranges::find(bricks, brick) != bricks.end();
}

}  // namespace

Assembly::Spawned::~Spawned() {
    for (PieceObject* brick : bricks) {
        // Entries are null where the build stopped early, and a brick may be gone already because
        // the root it shared was destroyed.
        if (brick != nullptr && brick->IsAlive()) brick->root().Destroy();
    }
}

Assembly::Assembly(std::span<const PlacedBrick> plan) {
    spawned.bricks.resize(plan.size());
    for (const std::size_t i : BuildingOrder(plan)) {
        PieceObject* brick = ResourcesManager::SpawnPiece_Temp(plan[i].Record());
        if (brick == nullptr) throw DataError(plan[i].Label() + " cannot be made");
        spawned.bricks[i] = brick;
        // The map points into the plan, so the plan must outlive this object. The entry has to
        // exist before Press, which looks the brick up.
        planned.emplace(brick, &plan[i]);
        Press(*brick);
    }
    // Pinning waits for the last brick, since a pin may join bricks that were placed at different
    // times.
    for (PieceObject* brick : spawned.bricks) Pin(*brick);
}

Bricks Assembly::Own(Bricks bricks) const {
    std::erase_if(bricks, [&](const PieceObject* brick) { return !planned.contains(brick); });
    return bricks;
}

Bricks Assembly::Overlapped(const PieceObject& brick) const {
    return Own(PieceObject::OwnersOf(brick.BoxList().Overlap(Mask::Resting)));
}

void Assembly::Press(PieceObject& brick) {
    const Vec3 seat = brick.position();
    const Vec3 lift = planned.at(&brick)->Up() * kKnobHeight;
    const Bricks seated = Overlapped(brick);
    // A brick that touches nothing planned has nothing to collide with or join, so it simply
    // stays.
    if (seated.empty()) return;

    // Raised by one stud height along its own up, a brick that only sits on studs comes free.
    // Whatever it still overlaps is a true collision.
    brick.Object().SetPosition(seat + lift);
    const Bricks lifted = Overlapped(brick);
    std::optional<ConnectionPieceDefine> studs = brick.FindConnectMaybePM(seated);
    // The joint must bring the brick back to its seat: a lift of (0, 0.25, 0) needs a move of
    // about (0, -0.25, 0). A joint that would shift it elsewhere is dropped.
    if (studs && Length(studs->GetConnectVel() + lift) > kSeatTolerance) studs.reset();
    brick.Object().SetPosition(seat);

    // Colliders include studs, so a brick may cut into those that it is joined to, but no deeper than their studs.
    const Bricks holding = studs ? studs->Bs() : Bricks();
    auto struck = std::ranges::find_first_of(seated, lifted);
    if (struck == seated.end()) {
        struck = std::ranges::find_if(seated, [&](const PieceObject* other) { return !Holds(holding, other); });
    }
    if (struck != seated.end()) {
        throw DataError(fmt::format("{} collides with {}", planned.at(&brick)->Label(), planned.at(*struck)->Label()));
    }
    // `studs` is set here: without it `holding` is empty, so the first seated brick would have
    // counted as struck and thrown.
    studs->ConnectWithoutPush();
}

void Assembly::Pin(PieceObject& brick) const {
    const auto hasHole = [](const FaceObject* face) { return face->HasNodeFlags(NodeType::Minus_Minus); };
    if (std::none_of(brick.Faces().begin(), brick.Faces().end(), hasHole)) return;
    for (const ConnectionNodeDefine& pin : brick.FindConnectMaybeMM(Own(brick.FindListB(Mask::Resting)))) {
        if (!pin.IsDisconnect) pin.Connect();
    }
}

std::vector<Assembly::Part> Assembly::Parts() const {
    std::vector<Part> parts;
    std::unordered_set<const SceneObject*> seen;
    for (PieceObject* first : spawned.bricks) {
        // Joined bricks share a root, so a group is recorded at its first brick and skipped at the
        // others.
        if (!seen.insert(&first->root()).second) continue;
        Part& part = parts.emplace_back();
        // A brick without a parent was joined to nothing, so it is wrapped in a network of its
        // own.
        part.record = first->parent() != nullptr ? first->parent()->Clone() : PieceNetwork{0, {first->CloneSingle()}};
        for (const PieceObject* brick : first->Group()) {
            part.bricks.push_back(planned.at(brick));
            part.hasRotor |= part.bricks.back()->type->rotor;
        }
    }
    return parts;
}

}  // namespace kv::bake
