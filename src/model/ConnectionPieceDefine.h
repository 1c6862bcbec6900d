#pragma once

#include <optional>
#include <vector>

#include "model/ConnectionFaceDefine.h"
#include "model/GroupFirstOnly.h"

namespace kv {

class PieceNetworkObject;

/// Studs that could be joined at once, or that must be cut to lift a part off. Side A moves and side B stays. It can be
/// kept: one without pairs, or one that has lost a brick since, does nothing.
class ConnectionPieceDefine {
public:
    /// What joins one brick of side A to one of side B.
    struct Entry {
        Handle<PieceObject> A;
        Handle<PieceObject> B;
        std::vector<NodePair> pairs;  ///< Valid while both bricks exist.
    };

    /// A candidate to connect.
    explicit ConnectionPieceDefine(PieceObject& selected);
    /// A candidate to disconnect; `selectedHierarchy` is the part that comes off.
    ConnectionPieceDefine(PieceObject& selected, const Bricks& selectedHierarchy);

    /// The pairs of one brick of side A must come together.
    void Add(NodePair pair);
    void AddRange(const std::vector<NodePair>& pairs);

    [[nodiscard]] PieceObject* A() const;
    [[nodiscard]] const std::vector<Entry>& Entries() const { return entries; }
    /// One brick for each entry.
    [[nodiscard]] Bricks As() const;
    [[nodiscard]] Bricks Bs() const;
    [[nodiscard]] bool IsDisconnect() const { return hierarchy.has_value(); }
    [[nodiscard]] Bricks SelectedHierarchy() const;
    /// It holds pairs, and all their bricks still exist.
    [[nodiscard]] bool CheckValid() const;

    /// Connects or disconnects, moves side A onto its seat or off it, and returns all that moved.
    Replay::GroupFirstOnly Excute();
    void ConnectWithoutPush();
    /// Returns the move that would lift side A off its seat.
    Vec3 DisconnectWithoutPush();
    /// The move that seats side A.
    [[nodiscard]] Vec3 GetConnectVel() const;

private:
    Replay::GroupFirstOnly ConnectAB();
    Replay::GroupFirstOnly Disconnect();
    /// Makes one model of side B.
    [[nodiscard]] PieceNetworkObject& CombineBs() const;
    void CheckLOD(bool covering) const;

    Handle<PieceObject> selected;
    std::optional<BrickHandles> hierarchy;
    std::vector<Entry> entries;
};

}  // namespace kv
