/*
 * Joins bricks and takes them apart, by studs in the PM actions and by pin joints in the MM ones,
 * so that the change can be undone and replayed. Apart from PushFromGround, a push flushes the
 * history, then either cancels an opposite on top or runs Forwards on a fresh action and records
 * it if that succeeds. The records hold only what Forwards cannot work out from the scene and the
 * selection. Forwards fills in the rest, which Backwards depends on, so it must have run first.
 */
#include "history/actions/ConnectActions.h"

#include <algorithm>

#include "history/SaveLoadGame.h"
#include "history/actions/Edits.h"
#include "model/ByteConvert.h"
#include "model/GameManager.h"
#include "model/PieceNetworkObject.h"
#include "model/PieceObject.h"
#include "model/Sound.h"
#include "platform/core/Log.h"

namespace kv::Replay {
namespace {

/// Takes back the top of the history if it is an `Opposite`.
template <class Opposite>
bool Cancels(ActionHistory& history) {
    // True means the edit is finished and the caller must record nothing. The scene is marked as
    // changed here because Edits::Record, which normally does it, is not reached.
    if (history.Top<Opposite>() == nullptr) return false;
    history.CancelTop();
    SaveLoadGame::SetDirty();
    return true;
}

// Makes the change through the callback given to `before`, which gets the bricks of both sides up
// front and the resulting members afterwards. Calling Excute outside it would leave Backwards with
// nothing to restore.
void Carry(ConnectionPieceDefine& candidate, AssemblyState& before) {
    Bricks touched = candidate.As();
    std::ranges::copy(candidate.Bs(), std::back_inserter(touched));
    before.Record(touched, [&] { return candidate.Excute().Members(); });
    Sound::Play(AudioName::connect);
}

// A pin joint's record has room only for ids, so a tile is written as its cell under the sign bit.
constexpr int kCellBits = 15;
// The low 15 bits hold x and the bits above hold y, so x must lie in 0 to 32767 or it would run
// into y.
constexpr int kCellMask = (1 << kCellBits) - 1;

// The complement makes every cell negative, even (0, 0), which becomes -1. Cell x = 3, y = 2 gives
// 2 * 32768 + 3 = 65539, written as -65540.
std::int32_t ToId(IndexPiece index) {
    return index.isGround ? ~(index.y << kCellBits | index.x) : index.uniqueIndex;
}

// Undoes ToId: -65540 is negative, so its complement 65539 splits into x = 3 and y = 2. Zero and
// above are brick ids.
IndexPiece FromId(std::int32_t id) {
    if (id >= 0) return {.uniqueIndex = id};
    return {true, static_cast<std::int16_t>(~id & kCellMask), static_cast<std::int16_t>(~id >> kCellBits)};
}

// A brick without a model has no pin joints, so null counts as not joined.
bool AreJoined(const NodePreDefine& a, const NodePreDefine& b) {
    const PieceNetworkObject* model = a.face().pieceObject().parent();
    return model != nullptr && model->HasConnectedNode(a, b);
}

}  // namespace

void ConnectPM::Push(const ConnectionPieceDefine& candidate) {
    ActionHistory& history = Edits::Begin();
    // Checked before the flush, so a refused candidate leaves the newest action open.
    if (!candidate.CheckValid()) return;
    history.Flush();
    if (Cancels<DisconnectPM>(history)) return;

    // Searching again from the record, as a replay must, keeps the two from ever disagreeing.
    auto action = std::make_unique<ConnectPM>();
    action->Bs = IndexPieces::From(candidate.Bs());
    if (action->Forwards()) Edits::Record(std::move(action));
}

bool ConnectPM::Forwards() {
    PieceObject* selected = GameManager::SelectedPiece();
    // One missing brick empties the whole list, so a join to only some of the recorded bricks is
    // not attempted.
    const Bricks staying = QList<PieceObject>(IndexPieces::To(Bs)).ToArray();
    if (selected == nullptr || staying.empty()) return false;
    // A brick with the selection's own First() counts as part of what moves and cannot also be the
    // side that stays.
    if (std::ranges::any_of(staying, [&](PieceObject* brick) { return &brick->First() == &selected->First(); })) {
        return false;
    }

    Edits::StopRotors(selected);
    const Bricks moving = selected->Group();
    std::optional<ConnectionPieceDefine> candidate = selected->FindConnectMaybePM(moving, staying);
    if (!candidate) return false;
    // Kept for Backwards only. A replay finds the moving side again from the selection.
    As = ToHandles(moving);
    Carry(*candidate, before);
    return true;
}

// Looks for the joint afresh from the moved bricks that still exist, and changes nothing but the
// log when there is none.
void ConnectPM::Backwards() {
    const Bricks moved = Living(As);
    std::optional<ConnectionPieceDefine> candidate;
    if (!moved.empty()) {
        Edits::StopRotors(moved.front());
        candidate = moved.front()->GetDisconect(moved);
    }
    if (!candidate) return Log::Warning("conn==null");
    Sound::Play(AudioName::connect);
    // The cut comes before the old positions return, the reverse of how the join was made. The
    // WithoutPush variant keeps an undo from entering the history as an edit of its own.
    candidate->DisconnectWithoutPush();
    before.RestorePositions();
    before.RestoreOrder();
}

void ConnectPM::WriteBody(ByteWriter& writer) const {
    writer(Bs);
}

void ConnectPM::ReadBody(ByteReader& reader) {
    reader(Bs);
}

void DisconnectPM::Push() {
    ActionHistory& history = Edits::Begin();
    history.Flush();
    if (Cancels<ConnectPM>(history)) return;
    if (auto action = std::make_unique<DisconnectPM>(); action->Forwards()) Edits::Record(std::move(action));
}

void DisconnectPM::PushFromGround() {
    Edits::Begin().Flush();
    auto action = std::make_unique<DisconnectPM>();
    action->bungGoc = true;
    if (action->Forwards()) Edits::Record(std::move(action));
}

bool DisconnectPM::Forwards() {
    PieceObject* selected = GameManager::SelectedPiece();
    if (selected == nullptr) return false;
    Edits::StopRotors(selected);
    // The flag picks the search, and it is all the record holds. The cut therefore depends on the
    // same brick being selected in a replay.
    std::optional<ConnectionPieceDefine> candidate = bungGoc ? selected->BungGoc() : selected->GetDisconect();
    if (!candidate || !candidate->CheckValid()) return false;

    // Emptied so that running Forwards again does not add to the pairs of an earlier run. Nodes
    // are kept by name, since the tile under a pointer may have been replaced by the time of an
    // undo.
    cut.clear();
    for (const ConnectionPieceDefine::Entry& entry : candidate->Entries()) {
        for (const NodePair& pair : entry.pairs)
            cut.emplace_back(IndexNode::From(*pair.nodeA), IndexNode::From(*pair.nodeB));
    }
    Carry(*candidate, before);
    return true;
}

void DisconnectPM::Backwards() {
    // The A side of the first pair stands for the lifted bricks. Without it there is nothing to
    // put back.
    PieceObject* lifted = IndexPieces::To(cut.front().first.brick);
    if (lifted == nullptr) return;
    ConnectionPieceDefine candidate(*lifted);
    for (const auto& [a, b] : cut) {
        const NodePair pair{a.Find(), b.Find()};
        // A pair with a missing end is left out, and the remaining ones are still joined.
        if (pair.nodeA == nullptr || pair.nodeB == nullptr) continue;
        for (const NodePreDefine* node : {pair.nodeA, pair.nodeB}) Edits::StopRotors(&node->face().pieceObject());
        candidate.Add(pair);
    }
    Sound::Play(AudioName::connect);
    // The bricks must be back in place before the studs are joined, the mirror image of
    // ConnectPM::Backwards.
    before.RestorePositions();
    candidate.ConnectWithoutPush();
    before.RestoreOrder();
}

void DisconnectPM::WriteBody(ByteWriter& writer) const {
    writer(bungGoc);
}

void DisconnectPM::ReadBody(ByteReader& reader) {
    reader(bungGoc);
}

void ConnectMM::Push(const ConnectionNodeDefine& candidate) {
    ActionHistory& history = Edits::Begin();
    if (!candidate.nodeA || !candidate.nodeB) return;
    history.Flush();

    // Both kinds go through the base pointer, so from here on Enum() alone tells a joint made from
    // a joint undone.
    std::unique_ptr<ConnectMM> action =
        candidate.IsDisconnect ? std::make_unique<DisconnectMM>() : std::make_unique<ConnectMM>();
    action->a = IndexNode::From(*candidate.nodeA);
    action->b = IndexNode::From(*candidate.nodeB);
    if (const auto* top = history.Top<ConnectMM>(); top != nullptr && action->IsOppositeOf(*top)) {
        Cancels<ConnectMM>(history);
    } else if (action->Forwards()) {
        Edits::Record(std::move(action));
    }
}

// The order of the ends does not matter: joining 5 to 8 and then parting 8 from 5 cancel out, if
// faces and nodes match too.
bool ConnectMM::IsOppositeOf(const ConnectMM& other) const {
    return Enum() != other.Enum() && ((a == other.a && b == other.b) || (a == other.b && b == other.a));
}

bool ConnectMM::Forwards() {
    NodePreDefine* nodeA = a.Find();
    NodePreDefine* nodeB = b.Find();
    if (nodeA == nullptr || nodeB == nullptr || a.brick == b.brick) return false;
    const ConnectionNodeDefine joint(*nodeA, *nodeB, Enum() == ActionEnum::DisconnectMM);
    const bool canJoin = nodeA->ConnectDisconnectPossibleMM(*nodeB) && !nodeA->Connected() && !nodeB->Connected();
    // Parting needs a joint between exactly these two nodes, while joining needs both nodes free
    // and able to fit. A brick cannot be pinned to itself.
    if (!(joint.IsDisconnect ? AreJoined(*nodeA, *nodeB) : canJoin)) return false;

    before.Record({joint.A(), joint.B()}, [&] {
        joint.Excute();
        return Bricks();
    });
    Sound::Play(AudioName::connect);
    return true;
}

void ConnectMM::Backwards() {
    NodePreDefine* nodeA = a.Find();
    NodePreDefine* nodeB = b.Find();
    if (nodeA == nullptr || nodeB == nullptr) return;
    // The flag is the reverse of the one in Forwards, so the same Excute call does the opposite.
    const ConnectionNodeDefine joint(*nodeA, *nodeB, Enum() == ActionEnum::ConnectMM);
    Edits::StopRotors(joint.A());
    Edits::StopRotors(joint.B());
    Sound::Play(AudioName::connect);
    joint.Excute();
    // Only the order is restored. Unlike the stud actions, this undo does not put positions back.
    before.RestoreOrder();
}

void ConnectMM::WriteBody(ByteWriter& writer) const {
    writer(ToId(a.brick), ToId(b.brick), a.face, b.face, a.node, b.node);
}

// Must read in the order WriteBody writes. Whether the joint is made or undone is not in the body,
// as the code byte before it has already chosen the class.
void ConnectMM::ReadBody(ByteReader& reader) {
    std::int32_t idA = 0;
    std::int32_t idB = 0;
    reader(idA, idB, a.face, b.face, a.node, b.node);
    a.brick = FromId(idA);
    b.brick = FromId(idB);
}

}  // namespace kv::Replay
