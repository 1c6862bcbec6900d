/*
 * Keeps the bricks of one model, their pin joints and their scene parents in step while models are
 * built, merged and divided. Add and AddAll bring bricks in; TachRa and RebuildPieceList hand
 * parts to SplitOff, which gives them models of their own or sets single bricks loose. A brick's
 * model field tells where it belongs. Merging destroys the other model, and a division can destroy
 * this one, so pointers to them may not outlast the call.
 */
#include "model/PieceNetworkObject.h"

#include <algorithm>

#include "model/BrickWalk.h"
#include "model/GameManager.h"
#include "model/PieceObject.h"
#include "platform/core/Assert.h"
#include "platform/scene/Template.h"

namespace kv {
namespace {

/// In the order of their first bricks, but that all those with a car base make one part, which comes first.
std::vector<Bricks> ConnectedParts(const Bricks& bricks) {
    // The walk remembers what it has reached across calls. The first round marks all that hangs on
    // a car base; the second starts a part at each brick not reached yet. With loose bricks A and
    // B, and a car base C joined to D, the parts are {C, D}, {A}, {B}.
    BrickWalk walk;
    const auto everyConnection = [](const PieceObject&, const ConnectionFaceDefine&) { return true; };
    for (PieceObject* brick : bricks) {
        if (brick->isCarBase) static_cast<void>(walk.From(*brick, everyConnection));
    }
    std::vector<Bricks> parts;
    if (std::ranges::any_of(bricks, [&](const PieceObject* it) { return walk.HasReached(*it); })) {
        std::erase_if(parts.emplace_back(bricks), [&](const PieceObject* it) { return !walk.HasReached(*it); });
    }
    for (PieceObject* brick : bricks) {
        if (Bricks part = walk.From(*brick, everyConnection); !part.empty()) parts.push_back(std::move(part));
    }
    return parts;
}

}  // namespace

PieceNetworkObject& PieceNetworkObject::Create() {
    const SceneObject* object = Instantiate(PieceNetwork::kPath);
    KV_ASSERT(object != nullptr);
    return *object->Get<PieceNetworkObject>();
}

PieceNetworkObject& PieceNetworkObject::FromPieceObject(PieceObject& brick) {
    return FromPieceObjectList({&brick});
}

PieceNetworkObject& PieceNetworkObject::FromPieceObjectList(const Bricks& bricks) {
    PieceNetworkObject& model = Create();
    // The list must hold a brick. Moving the model before the bricks become its children does not
    // carry them along.
    model.Object().SetPosition(bricks.front()->position());
    model.AddAll(bricks);
    if (Tracker* tracker = GameManager::Tracker()) tracker->Add(model);
    return model;
}

void PieceNetworkObject::OnCreate() {
    for (const SceneObject* child : Object().Children()) {
        if (PieceObject* brick = child->Get<PieceObject>()) Add(*brick);
    }
}

// Its bricks go with it. They need not take leave of each other one by one.
void PieceNetworkObject::OnDestroy() {
    for (PieceObject* brick : bricks) brick->connections.clear();
    joints.clear();
    // Clears the model field of each brick, so none points to a destroyed object.
    SetPieceList({});
}

void PieceNetworkObject::Add(PieceObject& brick) {
    brick.SetParent(this);
    brick.indexNetwork = static_cast<int>(bricks.size());
    bricks.push_back(&brick);
    SetDirty();
}

void PieceNetworkObject::AddAll(const Bricks& joining) {
    std::vector<SceneObject*> objects;
    objects.reserve(joining.size());
    for (PieceObject* brick : joining) {
        brick->model = this;
        objects.push_back(&brick->Object());
    }
    SceneObject::SetParentOfAll(objects, &Object());
    for (PieceObject* brick : joining) {
        brick->indexNetwork = static_cast<int>(bricks.size());
        bricks.push_back(brick);
    }
    SetDirty();
}

void PieceNetworkObject::SetPieceList(const Bricks& list) {
    for (PieceObject* brick : std::exchange(bricks, {})) brick->model = nullptr;
    SetDirty();
    for (PieceObject* brick : list) Add(*brick);
}

void PieceNetworkObject::Forget(const PieceObject& brick) {
    std::erase(bricks, &brick);
    SetDirty();
}

void PieceNetworkObject::ThonPhe(PieceNetworkObject& other) {
    if (&other == this) return;
    // The other's list is emptied first: its OnDestroy would otherwise clear the connections and
    // model of the bricks that moved.
    AddAll(std::exchange(other.bricks, {}));
    joints.insert(joints.end(), other.joints.begin(), other.joints.end());
    other.SelfDestroy();
}

void PieceNetworkObject::TachRa(const Bricks& part) {
    if (part.empty()) return;
    // A kept candidate may be out of date: only what is here, and cut from all the rest, can leave.
    const Replay::QList<PieceObject> members(part);
    // One connection to a brick outside the part, or one member of another model, keeps the whole
    // part here.
    const bool isFree = std::ranges::all_of(part, [&](const PieceObject* brick) {
        return brick->model == this && std::ranges::all_of(brick->connections, [&](const ConnectionFaceDefine& it) {
                   return members.ContainsReference(*it.neighbour);
               });
    });
    if (isFree) SplitOff({members.ToArray()});
    RebuildPieceList();
}

void PieceNetworkObject::RebuildPieceList() {
    std::vector<Bricks> parts = ConnectedParts(bricks);
    // The last part stays if it has more than one brick; the others leave. Sizes 4 and 2 keep the
    // 2 here. Sizes 4 and 1 both leave: the 4 get a new model, the lone brick gets none, and this
    // empty one is destroyed.
    if (!parts.empty() && parts.back().size() > 1) parts.pop_back();
    if (!parts.empty()) SplitOff(parts);
    if (bricks.empty()) SelfDestroy();
}

void PieceNetworkObject::SplitOff(const std::vector<Bricks>& parts) {
    for (const Bricks& part : parts) {
        if (part.size() == 1) {
            part.front()->SetParent(nullptr);
        } else {
            FromPieceObjectList(part);
        }
    }
    std::erase_if(bricks, [this](const PieceObject* brick) { return brick->model != this; });
    // Each joint follows its brick A, which must still have a model. The list is taken out first
    // because joints that stay are pushed back into it during the loop.
    for (const ConnectionNodeDummy& joint : std::exchange(joints, {})) joint.A->model->joints.push_back(joint);
    SetDirty();
}

void PieceNetworkObject::SelfDestroy() {
    Object().Destroy();
}

bool PieceNetworkObject::HasConnectedNode(const NodePreDefine& a, const NodePreDefine& b) const {
    return std::ranges::any_of(joints, [&](const ConnectionNodeDummy& joint) { return joint.Joins(a, b); });
}

void PieceNetworkObject::SpawnConnectionNode(NodePair pair) {
    joints.push_back({&pair.nodeA->face().pieceObject(), &pair.nodeB->face().pieceObject(), pair.nodeA, pair.nodeB});
}

void PieceNetworkObject::DestroyConnectionNode(NodePair pair) {
    std::erase_if(joints, [&](const ConnectionNodeDummy& joint) { return joint.Joins(*pair.nodeA, *pair.nodeB); });
}

bool PieceNetworkObject::isGroundLocked() const {
    if (!cachedGroundLock) cachedGroundLock = std::ranges::any_of(bricks, &PieceObject::isRoom);
    return *cachedGroundLock;
}

bool PieceNetworkObject::isRacingCar() const {
    return std::ranges::any_of(bricks, &PieceObject::isCarBase);
}

int PieceNetworkObject::price() const {
    constexpr float kCheapSum = 700;
    constexpr float kDearSum = 4200;
    constexpr float kCheapFactor = 0.45f;
    constexpr float kDearFactor = 0.7f;
    int sum = 0;
    for (const PieceObject* brick : bricks) sum += brick->isCarBase ? brick->price() * 9 / 10 : brick->price();
    // The factor grows with the sum: 2450 lies halfway, so it is 0.575 and the price 1409.
    return RoundToInt(Lerp(kCheapFactor, kDearFactor, (sum - kCheapSum) / (kDearSum - kCheapSum)) * sum);
}

PieceNetworkObject::CarAtts PieceNetworkObject::GetCarAtts() const {
    CarAtts sums;
    for (const PieceObject* brick : bricks) {
        sums.Speed += brick->Accel;
        sums.Boost += brick->Boost;
        sums.Energy += brick->Energy;
    }
    return sums;
}

void PieceNetworkObject::SetAtts(int point) {
    const int count = static_cast<int>(bricks.size());
    for (int i = 0; i < count; ++i) {
        // The remainder goes to the first bricks: 10 points on 4 bricks give 3, 3, 2, 2, and each
        // of the three stats gets that full share. With no bricks the loop never runs, so nothing
        // divides by zero.
        const int share = std::clamp(point / count + (i < point % count ? 1 : 0), 0, 255);
        bricks[i]->Accel = bricks[i]->Boost = bricks[i]->Energy = static_cast<std::uint8_t>(share);
    }
}

PieceNetwork PieceNetworkObject::Clone() const {
    PieceNetwork record = GetPieceNetwork();
    // An id of 0 asks for a new one when the brick is made; connections name list positions and
    // are unaffected.
    for (Piece& piece : record.pieces) piece.id = 0;
    return record;
}

PieceNetwork PieceNetworkObject::GetPieceNetwork() const {
    // Removals leave gaps in the numbers. All are renewed before the first GetPiece, since a
    // connection can name a brick later in the list.
    for (int i = 0; i < std::ssize(bricks); ++i) bricks[i]->indexNetwork = i;
    PieceNetwork record{state};
    record.pieces.reserve(bricks.size());
    for (const PieceObject* brick : bricks) record.pieces.push_back(brick->GetPiece());
    return record;
}

}  // namespace kv
