/*
 * Works out which bricks come away together with a given one, and returns the joints to cut as a
 * candidate without cutting them. A walk over the connections gathers the part, and
 * GetDisconect(part) then collects the joints that lead out of it. GetDisconect() first tries to
 * free the brick at a stud connection that does not face up, and falls back to lifting it with its
 * stack. Tiles stay where they are, so a part that holds one gives no candidate.
 */
#include <algorithm>

#include "model/BrickWalk.h"
#include "model/ListHelper.h"
#include "model/PieceNetworkObject.h"
#include "model/PieceObject.h"
#include "platform/core/Log.h"

namespace kv {
namespace {

using Cutting = std::optional<ConnectionPieceDefine>;

constexpr float kAlong = 0.9f;  ///< The dot product above which a face points a given way.

/// Breadth first from `start`, over the connections that `follows(brick, connection)`.
Bricks Walk(PieceObject& start, auto follows) {
    BrickWalk walk;
    return walk.From(start, follows);
}

bool HoldsTile(const Bricks& bricks) {
    return std::ranges::any_of(bricks, &PieceObject::isRoom);
}

// Faces are compared by address, so `face` must be one of the brick's own.
bool IsStudsOn(const ConnectionFaceDefine& connection, const FaceObject& face) {
    return connection.HasPlus() && &connection.faceA() == &face;
}

/// Cuts the brick, with what hangs on it, from what it stands on or leans against.
Cutting GetDisconectGeneral(PieceObject& brick) {
    constexpr float kNotUp = 0.1f;
    std::vector<const FaceObject*> tried;
    for (const ConnectionFaceDefine& connection : brick.Connections()) {
        const FaceObject& face = connection.faceA();
        if (!connection.HasPlus() || MathHelper::IsUp(face.worldDirection(), kNotUp)) continue;
        // Several neighbours can sit on one face, and the walk for that face would give the same
        // part each time.
        if (!ListHelper::AddUnique(tried, &face)) continue;
        const std::optional<Bricks> part = brick.SelectHierarchy(face);
        if (!part) continue;
        // Ends the search over the other faces as well, whereas a part with a car base merely
        // moves on to the next face.
        if (HoldsTile(*part)) return std::nullopt;
        if (std::ranges::none_of(*part, &PieceObject::isCarBase)) return brick.GetDisconect(*part);
    }
    return std::nullopt;
}

/// The face that the brick stands on: one that points down, else the one opposite its studs.
const FaceObject* FindUnderside(const PieceObject& brick) {
    const FaceObject* underside = nullptr;
    const FaceObject* top = nullptr;
    for (const ConnectionFaceDefine& connection : brick.Connections()) {
        // A single connection without studs rules the brick out for lifting.
        if (!connection.HasPlus()) return nullptr;
        const FaceObject& face = connection.faceA();
        // A dot product above 0.9 allows about 25 degrees of tilt.
        if (Dot(face.worldDirection(), kDown) > kAlong) {
            underside = &face;
        } else if (top == nullptr || !top->first()->HasAny(NodeType::PlusPlu2s)) {
            // A face without studs serves as top only until one with studs turns up.
            top = &face;
        }
    }
    return underside != nullptr || top == nullptr ? underside : top->opposite();
}

/// Lifts the brick and everything that is stacked on it.
Cutting GetDisconnectOnlyUp(PieceObject& brick) {
    const FaceObject* underside = FindUnderside(brick);
    if (underside == nullptr || !underside->HasConnected()) return std::nullopt;
    const Vec3 down = underside->worldDirection();
    // Does not follow connections through faces that point the way of the underside. In a tower A,
    // B, C from the bottom up, starting at B reaches C but not A, so the cut falls between A and
    // B.
    const Bricks stack = Walk(brick, [&](const PieceObject&, const ConnectionFaceDefine& connection) {
        return Dot(connection.faceA().worldDirection(), down) <= kAlong;
    });
    return HoldsTile(stack) ? std::nullopt : brick.GetDisconect(stack);
}

}  // namespace

Bricks PieceObject::SelectHierarchy() {
    return Walk(*this, [](const PieceObject&, const ConnectionFaceDefine&) { return true; });
}

// Gives the part that would come loose if the studs on `face` let go, or nothing if it would still
// be held.
std::optional<Bricks> PieceObject::SelectHierarchy(const FaceObject& face) {
    Bricks ends;
    for (const ConnectionFaceDefine& connection : connections) {
        if (IsStudsOn(connection, face)) ends.push_back(connection.neighbour);
    }
    bool held = false;
    Bricks part = Walk(*this, [&](const PieceObject& from, const ConnectionFaceDefine& connection) {
        // The face is closed for the start brick alone. Coming upon a tile, or upon a neighbour
        // from across the face by another way, means that the cut would free nothing.
        if (&from == this) return !IsStudsOn(connection, face);
        held = held || connection.neighbour->isRoom() || ListHelper::Contains(ends, connection.neighbour);
        // Once held, no further connection is followed, so the walk runs out early.
        return !held;
    });
    if (held) Log::Warning("isGround");
    // A part as large as the model leaves nothing to separate from.
    if (held || part.size() == model->pieceList().size()) return std::nullopt;
    return part;
}

Cutting PieceObject::GetDisconect() {
    if (model == nullptr) return std::nullopt;
    if (Cutting general = GetDisconectGeneral(*this)) return general;
    return GetDisconnectOnlyUp(*this);
}

Cutting PieceObject::GetDisconect(const Bricks& part) {
    const Replay::QList<PieceObject> members(part);
    ConnectionPieceDefine candidate(*this, part);
    for (const PieceObject* brick : part) {
        for (const ConnectionFaceDefine& connection : brick->connections) {
            if (members.ContainsReference(*connection.neighbour)) continue;
            // One joint without studs on the border refuses the whole cut; inside the part such
            // joints don't matter.
            if (!connection.HasPlus()) return std::nullopt;
            candidate.AddRange(connection.pairs);
        }
    }
    return candidate;
}

Cutting PieceObject::BungGoc() {
    if (isRoom()) return std::nullopt;
    // Walks everything that can be reached without entering a tile, so the cut runs between the
    // bricks and their tiles.
    Cutting candidate = GetDisconect(Walk(*this, [](const PieceObject&, const ConnectionFaceDefine& connection) {
        return !connection.neighbour->isRoom();
    }));
    return candidate && candidate->CheckValid() ? candidate : std::nullopt;
}

}  // namespace kv
