/*
 * Sets up a brick from its template, converts it to and from saved records, and links it to a
 * model. The model pointer decides how most group questions are answered: a loose brick answers
 * for itself, while one in a model passes the question on. Creation comes first and a record is
 * applied afterwards; colours and decals are only stored here and need a separate step to show.
 */
#include "model/PieceObject.h"

#include "model/GameManager.h"
#include "model/PieceNetworkObject.h"
#include "model/UniqueIds.h"
#include "platform/core/Assert.h"
#include "platform/core/ProcessState.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Fields.h"

namespace kv {
namespace {

ProcessState<Signal<PieceObject&>> brickCreated;

}  // namespace

void PieceObject::Describe(Fields& fields) {
    fields("folder", folder);
    fields("bit", bit);
    // The faces are read from their own node; without one they stay as they are.
    if (const std::optional<DataNode> authored = fields.Take("Faces")) faces.Read(*this, *authored);
}

void PieceObject::OnCreate() {
    renderer = Object().Get<MeshRenderer>();
    KV_ASSERT(renderer != nullptr && renderer->mesh != nullptr);
    // Bounds and value are worked out from this mesh rather than from the renderer's, so swapping
    // what is shown does not change them.
    sourceMesh = renderer->mesh;
    authoredMaterials = renderer->materials;
    boxes = BoundBox(Object());
    (*brickCreated)(*this);
}

// Each cut removes the last neighbour's record from the list, which is what ends the loop.
// Connections go before the model and the faces.
void PieceObject::OnDestroy() {
    while (!connections.empty()) CutFrom(*connections.back().neighbour);
    // The pointer is cleared before the model is told, so the brick already counts as loose while
    // Forget runs.
    if (model != nullptr) std::exchange(model, nullptr)->Forget(*this);
    faces.Retire();
}

Signal<PieceObject&>& PieceObject::Created() {
    return *brickCreated;
}

PieceObject* PieceObject::Of(const Component& collider) {
    return collider.Object().Get<PieceObject>();
}

void PieceObject::SetIndexUnique(int value) {
    id = value;
    UniqueIds::Register(id, *this);
}

int PieceObject::price() const {
    constexpr int kPercent = 54;
    // Multiplies before dividing, as 54 / 100 alone would be 0 in whole numbers. Stats of 10, 20
    // and 5 give 35 * 54 / 100 = 18, rounded down.
    return (Accel + Boost + Energy) * kPercent / 100;
}

float PieceObject::CalcGiaTri() const {
    constexpr float kEdgeShare = 0.9f;
    constexpr float kLargeSize = 15;
    constexpr float kLargeDiscount = 0.3f;
    const Vec3 size = sourceMesh->LocalBounds().Size();
    // One tenth diagonal and nine tenths edge sum. A size of 2 x 1 x 2 gives 0.1 * 3 + 0.9 * 5 =
    // 4.8; the discount then takes 0.7 * 4.8 / 15, or 22.4 percent, leaving about 3.72.
    const float weight = Lerp(Length(size), size.x + size.y + size.z, kEdgeShare);
    return Lerp(weight, weight * kLargeDiscount, weight / kLargeSize);
}

Piece PieceObject::GetPiece() const {
    Piece record = Clone();
    record.id = IndexUnique();
    return record;
}

Piece PieceObject::Clone() const {
    Piece record = CloneSingle();
    record.cnn = ConnectedPieces();
    return record;
}

Piece PieceObject::CloneSingle() const {
    // A record has room for one kind, and being a tile wins over being a car base. Position and
    // rotation are those in the world, even inside a model.
    return {
        .folder = folder,
        .name = name(),
        .pos = position(),
        .rot = rotation(),
        .type = isRoom()    ? BitTypePiece::IsGround
                : isCarBase ? BitTypePiece::IsCarBase
                            : BitTypePiece::Default,
        .cid = colorId,
        .decal = decalId,
        .faceZ = decalFaces.z,
        .faceY = decalFaces.y,
        .accel = Accel,
        .boost = Boost,
        .energy = Energy,
    };
}

void PieceObject::SetPieceWithoutApplyColor(const Piece& record) {
    // An id of zero, below zero or above kMaxId is replaced by a new one.
    SetIndexUnique(record.id > 0 && record.id <= UniqueIds::kMaxId ? record.id : UniqueIds::NewUniqueId());
    SetPieceMinimum(record);
}

void PieceObject::SetPieceMinimum(const Piece& record) {
    Object().name = record.name;
    Object().SetPose(record.pos, record.rot);
    folder = record.folder;
    colorId = record.cid;
    decalId = record.decal;
    decalFaces = {record.faceZ, record.faceY};
    Accel = record.accel;
    Boost = record.boost;
    Energy = record.energy;
    // Only the car base flag is taken from the record's kind; whether a brick is a tile depends on
    // its class.
    isCarBase = record.IsCarBase();
}

// Changes the brick's side only, so the caller must keep the model's list in step. The pointer is
// set before Track, which then enters the brick itself.
void PieceObject::SetParent(PieceNetworkObject* value) {
    model = value;
    Object().SetParent(model != nullptr ? &model->Object() : nullptr);
    if (model == nullptr) Track();
}

// A save prunes the tracker, so whatever becomes loose or comes back must enter it again.
void PieceObject::Track() {
    Tracker* tracker = GameManager::Tracker();
    if (tracker == nullptr) return;
    // A model is tracked as a whole, in place of its single bricks.
    if (model != nullptr) {
        tracker->Add(*model);
    } else {
        tracker->Add(*this);
    }
}

SceneObject& PieceObject::root() const {
    return model != nullptr ? model->Object() : Object();
}

PieceObject& PieceObject::First() {
    // A model lists every brick that names it, so it is never empty while this one is in it.
    PieceObject* first = model != nullptr ? model->First() : nullptr;
    return first != nullptr ? *first : *this;
}

Bricks PieceObject::Group() {
    // Returns a copy, so a caller may change the model while looping over it.
    return model != nullptr ? model->pieceList() : Bricks{this};
}

bool PieceObject::isRacingCar() const {
    // A loose car base gives false, whereas a loose tile does count as ground-locked below.
    return model != nullptr && model->isRacingCar();
}

bool PieceObject::isGroundLocked() const {
    return model != nullptr ? model->isGroundLocked() : isRoom();
}

void PieceObject::SetLayer(int value) {
    if (model != nullptr) {
        model->SetLayer(value);
    } else {
        SetRawLayer(value);
    }
}

Bounds PieceObject::boundsAABB() const {
    return sourceMesh->LocalBounds().Transformed(Object().LocalToWorld());
}

Bounds PieceObject::localBounds() const {
    // The two cases use different frames: a model's extents follow the world's axes, a loose
    // brick's follow its own mesh.
    return model != nullptr ? model->localBounds() : sourceMesh->LocalBounds();
}

Bounds PieceObject::worldBoundsGroup() const {
    return model != nullptr ? model->worldBounds() : boundsAABB();
}

}  // namespace kv
