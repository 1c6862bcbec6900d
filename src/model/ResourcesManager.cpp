/*
 * Builds bricks, models and cars from saved records. Bricks are instantiated from templates, and
 * SetPieceNetwork then turns them into a model in fixed stages: members, piece data, joints, mesh
 * and color, tracking. A race car starts from a template that already holds its car bases, so its
 * record is first fitted onto them and the remaining bricks are added. An edited record is tried
 * before the built-in one.
 */
#include "model/ResourcesManager.h"

#include <algorithm>

#include "model/ByteConvert.h"
#include "model/GameManager.h"
#include "model/PieceNetworkObject.h"
#include "model/PieceObject.h"
#include "model/PreCarInfo.h"
#include "model/SavedCar.h"
#include "platform/core/Log.h"
#include "platform/scene/Template.h"
#include "platform/storage/Resources.h"

namespace kv::ResourcesManager {
namespace {

std::string CarPath(std::string_view name) {
    return "PreCar/" + std::string(name);
}

/// The path comes from a file, so it may name any resource: a screen, a tile, a sound.
std::shared_ptr<Template> LoadTemplate(const std::string& path, std::string_view rootComponent) {
    const Resource* resource = Resources::Find(path);
    // The kind is checked before loading, so a resource of another kind is not read as a template.
    auto found = resource != nullptr && resource->kind == "template.json" ? Resources::Load<Template>(path) : nullptr;
    // Callers use the root component of the new object without a null test, which relies on this
    // check.
    if (found != nullptr && found->ComponentData(rootComponent)) return found;
    Log::Error("{}", path);
    return nullptr;
}

PieceObject* MakeBrick(const Piece& record, SceneObject* parent = nullptr) {
    const std::shared_ptr<Template> type = LoadTemplate(record.GetFullpath(), "PieceObject");
    return type != nullptr ? type->Instantiate(parent).Get<PieceObject>() : nullptr;
}

std::optional<PieceNetwork> LoadRecord(const std::string& path) {
    const Resource* resource = Resources::Find(path);
    return resource != nullptr ? ByteConvert::FromBytes<PieceNetwork>(resource->bytes) : std::nullopt;
}

/// Makes the model of `saved`, which holds the brick for each record, or null where there is none.
void SetPieceNetwork(PieceNetworkObject& model, const std::vector<Piece>& records, const Bricks& saved) {
    // `saved` keeps its nulls because saved joints name bricks by their index in the records. If
    // record 0 has no brick, a joint to record 2 must still find saved[2]; `members` is the list
    // without the gaps.
    Bricks members = saved;
    std::erase(members, nullptr);
    model.SetPieceList(members);
    for (std::size_t i = 0; i < saved.size(); ++i) {
        // A tile is what the terrain made it.
        if (saved[i] != nullptr && !saved[i]->isRoom()) saved[i]->SetPieceWithoutApplyColor(records[i]);
    }
    // All records are read before any connection is completed. Until then a neighbour that does
    // know a joint looks as if it did not.
    for (std::size_t i = 0; i < saved.size(); ++i) {
        if (saved[i] != nullptr) saved[i]->SetConnectedPieces(records[i].cnn, saved);
    }
    for (PieceObject* brick : members) brick->CompleteConnections();
    for (PieceObject* brick : members) {
        // Whether studs are hidden depends on finished joints, so this can't move into the earlier
        // loops. ApplyColor comes second to draw the mesh chosen here.
        brick->CheckLOD(false, true);
        brick->ApplyColor();
    }
    if (Tracker* tracker = GameManager::Tracker()) tracker->AddAll(model);
}

// A tile that has a parent is already taken, so a second record with the same id gets null instead
// of moving it.
PieceObject* TakeTile(const Piece& record, const Bricks& tiles, PieceNetworkObject& model) {
    PieceObject* tile = record.id >= 0 && record.id < std::ssize(tiles) ? tiles[record.id] : nullptr;
    if (tile == nullptr || tile->parent() != nullptr) return nullptr;
    model.Add(*tile);
    return tile;
}

bool IsOfType(const PieceObject& brick, const Piece& record) {
    return brick.name() == record.name && brick.folder == record.folder;
}

/// How a car's record lies on its template.
struct CarFit {
    Vec3 offset;
    Bricks saved;  ///< The template's brick for each car-base record, null for the other records.
};

// Takes `bases` by value and strikes out each match, so two records can't claim the same template
// brick. One car-base record without a match fails the offset, while template bricks left over do
// not.
std::optional<CarFit> FitWithOffset(const std::vector<Piece>& records, Bricks bases, Vec3 offset) {
    constexpr float kSqrSamePlace = 1e-4f;
    CarFit fit{offset, Bricks(records.size())};
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (!records[i].IsCarBase()) continue;
        const auto base = std::ranges::find_if(bases, [&](const PieceObject* brick) {
            return IsOfType(*brick, records[i]) &&
                   MathHelper::Approximately(brick->position(), records[i].pos + offset, kSqrSamePlace);
        });
        if (base == bases.end()) return std::nullopt;
        // The brick must be stored before the erase, which makes the iterator invalid.
        fit.saved[i] = *base;
        bases.erase(base);
    }
    return fit;
}

/// Lays the first car-base record on each template brick of its type, until all the others fall into place too.
std::optional<CarFit> Fit(const std::vector<Piece>& records, const Bricks& bases) {
    const auto anchor = std::ranges::find_if(records, &Piece::IsCarBase);
    if (anchor == records.end()) return std::nullopt;
    Log::Info("firstIndexFull: {}", anchor - records.begin());
    for (const PieceObject* base : bases) {
        if (!IsOfType(*base, *anchor)) continue;
        // If the anchor is saved at x = 1 and a template brick of its type stands at x = 3, the
        // offset is 2, and a car base saved at x = 5 must then be found at x = 7. If not, the next
        // brick of the type is tried.
        if (auto fit = FitWithOffset(records, bases, base->position() - anchor->pos)) return fit;
    }
    return std::nullopt;
}

/// False, with nothing changed, when the record is not of this car.
bool BuildOnTemplate(PieceNetworkObject& car, std::optional<PieceNetwork> record) {
    // The record is a copy, so shifting its positions below does not reach the caller's data.
    std::optional<CarFit> fit = record ? Fit(record->pieces, car.pieceList()) : std::nullopt;
    if (!fit) return false;
    // Bricks are made only once the fit is certain, which leaves the template untouched for
    // another record when it fails.
    for (std::size_t i = 0; i < record->pieces.size(); ++i) {
        Piece& piece = record->pieces[i];
        // Shifts car-base records too, since SetPieceNetwork places the template's own bricks from
        // them.
        piece.pos += fit->offset;
        if (!piece.IsCarBase()) fit->saved[i] = MakeBrick(piece, &car.Object());
    }
    SetPieceNetwork(car, record->pieces, fit->saved);
    return true;
}

}  // namespace

PieceObject* SpawnPiece(const Piece& record) {
    PieceObject* brick = MakeBrick(record);
    if (brick == nullptr) return nullptr;
    brick->SetPieceWithoutApplyColor(record);
    brick->ApplyColor();
    if (Tracker* tracker = GameManager::Tracker()) tracker->Add(*brick);
    return brick;
}

// Takes the minimum of the record and leaves the brick out of tracking, unlike SpawnPiece.
PieceObject* SpawnPiece_Temp(const Piece& record) {
    PieceObject* brick = MakeBrick(record);
    if (brick == nullptr) return nullptr;
    brick->SetPieceMinimum(record);
    brick->ApplyColor();
    return brick;
}

PieceNetworkObject* SpawnNetwork(const PieceNetwork& record, const Bricks& tiles) {
    if (!record.IsValid()) return nullptr;
    PieceNetworkObject& model = PieceNetworkObject::Create();
    model.state = record.state;
    model.Object().SetPose(record.pieces.front().pos, record.pieces.front().rot);
    Bricks saved;
    for (const Piece& piece : record.pieces) {
        // A null is stored as well, so that `saved` stays in step with the records.
        saved.push_back(piece.IsGround() ? TakeTile(piece, tiles, model) : MakeBrick(piece, &model.Object()));
    }
    SetPieceNetwork(model, record.pieces, saved);
    if (!model.pieceList().empty()) return &model;
    // No record led to a brick, so the empty model is removed instead of returned.
    model.SelfDestroy();
    return nullptr;
}

PieceNetworkObject* LoadRaceCar(std::string_view name) {
    return LoadRaceCar(name, SavedCar::Load(name));
}

PieceNetworkObject* LoadRaceCar(std::string_view name, const std::optional<PieceNetwork>& edit) {
    const std::shared_ptr<Template> type = LoadTemplate(CarPath(name), "PieceNetworkObject");
    if (type == nullptr) return nullptr;
    SceneObject& object = type->Instantiate();
    PieceNetworkObject& car = *object.Get<PieceNetworkObject>();
    // The marker belongs to the template; LoadPreCarPieceNetwork reads it from there, not from
    // this instance.
    if (PreCarInfo* info = object.Get<PreCarInfo>()) info->Destroy();
    // The built-in record is loaded only if the edit is absent or does not fit. That second try
    // needs the car unchanged by the first.
    if (BuildOnTemplate(car, edit) || BuildOnTemplate(car, LoadPreCarPieceNetwork(name))) return &car;

    Log::Error("{}: the built-in bricks do not fit the template", CarPath(name));
    car.SelfDestroy();
    return nullptr;
}

// For "acar2" it tries "PreCar/acar2_f" first and then the record that `pn` in the template
// "PreCar/acar2" names. It gives nothing when neither can be read.
std::optional<PieceNetwork> LoadPreCarPieceNetwork(std::string_view name) {
    if (auto whole = LoadRecord(CarPath(name) + "_f")) return whole;
    const std::shared_ptr<Template> type = LoadTemplate(CarPath(name), "PreCarInfo");
    const std::optional<DataNode> path = type != nullptr ? type->ComponentData("PreCarInfo")->Find("pn") : std::nullopt;
    return path ? LoadRecord(path->AsString()) : std::nullopt;
}

PieceNetworkObject* LoadCar_NoVehicle(std::string_view name) {
    const std::optional<PieceNetwork> record = LoadPreCarPieceNetwork(name);
    return record ? SpawnCar_NoVehicle(*record) : nullptr;
}

// Makes every brick from the record, car bases included, and needs no car template to lay them on.
PieceNetworkObject* SpawnCar_NoVehicle(const PieceNetwork& record) {
    PieceNetworkObject* car = SpawnNetwork(record);
    if (car != nullptr) car->CenterPosition();
    return car;
}

}  // namespace kv::ResourcesManager
