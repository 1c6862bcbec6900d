/*
 * Collects stud pairs into entries of one brick from each side, then joins or cuts them all
 * together. Excute picks the direction by whether a hierarchy was given. Connecting merges the
 * models of side B, brings in side A and joins the pairs; disconnecting cuts the entries and then
 * splits the model. Bricks are held by handles, so each public step that changes something tests
 * CheckValid first.
 */
#include "model/ConnectionPieceDefine.h"

#include <algorithm>

#include "model/PieceNetworkObject.h"
#include "model/PieceObject.h"

namespace kv {
namespace {

void BringInto(PieceNetworkObject& model, const Bricks& bricks) {
    for (PieceObject* brick : bricks) {
        // Whole models go first; only bricks that then have no parent are added singly. The list
        // can name a brick twice, so the parent is read again at each turn.
        if (brick->parent() != nullptr) model.ThonPhe(*brick->parent());
    }
    for (PieceObject* brick : bricks) {
        if (brick->parent() == nullptr) model.Add(*brick);
    }
}

}  // namespace

ConnectionPieceDefine::ConnectionPieceDefine(PieceObject& selected) : selected(selected) {}

ConnectionPieceDefine::ConnectionPieceDefine(PieceObject& selected, const Bricks& selectedHierarchy)
    : selected(selected), hierarchy(ToHandles(selectedHierarchy)) {}

void ConnectionPieceDefine::Add(NodePair pair) {
    PieceObject* a = &pair.nodeA->face().pieceObject();
    PieceObject* b = &pair.nodeB->face().pieceObject();
    // Looks back only through the latest run of entries with the same A. Pairs for A1-B1, A1-B2,
    // A1-B1 give two entries, but with A2 in between, the last pair would start a third entry for
    // A1-B1.
    for (auto entry = entries.rbegin(); entry != entries.rend() && entry->A == a; ++entry) {
        if (entry->B != b) continue;
        entry->pairs.push_back(pair);
        return;
    }
    entries.push_back({a, b, {pair}});
}

void ConnectionPieceDefine::AddRange(const std::vector<NodePair>& pairs) {
    for (const NodePair& pair : pairs) Add(pair);
}

PieceObject* ConnectionPieceDefine::A() const {
    return selected;
}

Bricks ConnectionPieceDefine::As() const {
    BrickHandles side;
    for (const Entry& entry : entries) side.push_back(entry.A);
    // Destroyed bricks are dropped, so the result can be shorter than the entries and its places
    // need not match theirs.
    return Living(side);
}

Bricks ConnectionPieceDefine::Bs() const {
    BrickHandles side;
    for (const Entry& entry : entries) side.push_back(entry.B);
    return Living(side);
}

Bricks ConnectionPieceDefine::SelectedHierarchy() const {
    return hierarchy ? Living(*hierarchy) : Bricks();
}

bool ConnectionPieceDefine::CheckValid() const {
    // all_of is true for an empty list, hence the separate test.
    return !entries.empty() && std::ranges::all_of(entries, [](const Entry& entry) { return entry.A && entry.B; });
}

Replay::GroupFirstOnly ConnectionPieceDefine::Excute() {
    if (!CheckValid()) return {};
    return IsDisconnect() ? Disconnect() : ConnectAB();
}

Vec3 ConnectionPieceDefine::GetConnectVel() const {
    if (!CheckValid()) return kZero;
    const auto [a, b] = entries.front().pairs.front();
    // Node a must end one stud height from node b, along a's own direction: if a points down, it
    // ends that far below b. The first pair speaks for all, as the whole side moves as one.
    return b->worldPosition() + a->worldDirection() * kStudHeight - a->worldPosition();
}

Replay::GroupFirstOnly ConnectionPieceDefine::ConnectAB() {
    // Measured before the join, from where the bricks stand now.
    const Vec3 move = GetConnectVel();
    Replay::GroupFirstOnly moved({&entries.front().A->First()});
    // A move of one stud height straight down goes through MoveGroup; any other is a Push that is
    // given side B.
    if (MathHelper::Approximately(move, kDown * kStudHeight, FaceObject::kSameSpot)) {
        moved.MoveGroup(move);
    } else {
        moved.Push(move, Bs());
    }
    ConnectWithoutPush();
    return moved;
}

void ConnectionPieceDefine::ConnectWithoutPush() {
    if (!CheckValid()) return;
    // Both sides are in one model before the first Join.
    BringInto(CombineBs(), As());
    for (const Entry& entry : entries) {
        for (const NodePair& pair : entry.pairs) PieceObject::Join(pair, NodeType::Plus_Minus);
    }
    CheckLOD(true);
}

PieceNetworkObject& ConnectionPieceDefine::CombineBs() const {
    const Bricks side = Bs();
    Replay::QList<PieceNetworkObject> models;
    for (const PieceObject* brick : side) {
        if (brick->parent() != nullptr) models.AddUniqueRef(*brick->parent());
    }
    // The last model found takes in the others: with side B in M1, M1 and M2, the list holds M1
    // and M2, and M2 is kept. Without any model, the first brick founds one, so side B must not be
    // empty.
    PieceNetworkObject& model =
        models.IsEmpty() ? PieceNetworkObject::FromPieceObject(*side.front()) : *models[models.Count() - 1];
    BringInto(model, side);
    return model;
}

Replay::GroupFirstOnly ConnectionPieceDefine::Disconnect() {
    const Vec3 lift = DisconnectWithoutPush();
    Replay::GroupFirstOnly moved({&entries.front().A->First()});
    moved.Push(lift, Bs());
    return moved;
}

Vec3 ConnectionPieceDefine::DisconnectWithoutPush() {
    if (!CheckValid()) return kZero;
    // All joints between the sides are cut before TachRa is given the part that comes off.
    for (const Entry& entry : entries) entry.A->CutFrom(*entry.B);
    if (PieceNetworkObject* model = entries.front().A->parent()) model->TachRa(SelectedHierarchy());
    CheckLOD(false);
    // The lift follows the direction of side B's first node, one stud height long.
    return entries.front().pairs.front().nodeB->worldDirection() * kStudHeight;
}

void ConnectionPieceDefine::CheckLOD(bool covering) const {
    for (const Entry& entry : entries) {
        entry.A->CheckLOD(true, covering);
        entry.B->CheckLOD(true, covering);
    }
}

}  // namespace kv
