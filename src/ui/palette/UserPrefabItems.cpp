#include "ui/palette/UserPrefabItems.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "editor/MainCameraController.h"
#include "history/GallerySaver.h"
#include "history/Plausible.h"
#include "history/actions/SpawnPiece.h"
#include "model/ByteConvert.h"
#include "model/PieceNetworkObject.h"
#include "model/PieceObject.h"
#include "model/SaveFolder.h"
#include "platform/core/Log.h"
#include "platform/render/Texture.h"
#include "platform/scene/Fields.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"

namespace kv {
namespace {

constexpr std::string_view kCopiedKey = "UPrefs";
constexpr int kNotCopied = 0;
constexpr int kOlderRelease = 1;  ///< Its slot files have the same layout, so they need no conversion.
constexpr int kCopied = 2;
constexpr int kBuiltInCount = 3;

constexpr int kPictureSide = 128;
constexpr int kPictureSamples = 4;
constexpr float kPictureZoom = 1.2f;

std::string RecordPath(int slot) {
    return SaveFolder::UserModelPath(fmt::format("{}.data", slot));
}

std::string PicturePath(int slot) {
    return SaveFolder::UserModelPath(fmt::format("{}.png", slot));
}

bool WriteSlot(int slot, const Bytes& record, const Bytes& png) {
    return Files::WriteTogether(std::array{FileChange{RecordPath(slot), record}, FileChange{PicturePath(slot), png}});
}

/// A slot's bricks come out as bricks, whatever type they read as, so each needs a pose that the game could have
/// written.
bool HasPlausiblePose(const Piece& piece) {
    return IsPlausible(piece.pos) && IsPlausible(piece.rot);
}

/// A brick in a pose that the game could not have written would end up in the scene, and its save would not load.
bool IsSound(const UserPrefab& record) {
    if (!record.IsModel()) return HasPlausiblePose(record.piece);
    const bool holdsSelected = record.selected >= 0 && record.selected < std::ssize(record.network.pieces);
    return holdsSelected && std::ranges::all_of(record.network.pieces, HasPlausiblePose);
}

UserPrefab RecordOf(int slot, const PieceObject& brick) {
    UserPrefab record{.id = static_cast<std::uint8_t>(slot)};
    if (const PieceNetworkObject* model = brick.parent()) {
        record.type = UserPrefab::kModel;
        record.network = model->Clone();
        record.selected = static_cast<int>(std::ranges::find(model->pieceList(), &brick) - model->pieceList().begin());
    } else {
        record.piece = brick.Clone();
    }
    return record;
}

/// The brick with its model alone, as the build camera sees it from close by.
Bytes PictureOf(PieceObject& brick) {
    MainCameraController* camera = MainCameraController::Instance();
    if (camera == nullptr) return {};
    const Vec3 position = camera->Object().Position();
    const Vec3 target = camera->Target();
    camera->MoveToFocus(brick, kPictureZoom, 0);
    const ScopedLayers alone(brick.Group(), Layer::Probed);
    Bytes png = GallerySaver::TakeScreenshot(kPictureSide, kPictureSide, kPictureSamples, kTransparent,
                                             Mask::Of(Layer::Probed));
    camera->Object().SetPosition(position);
    camera->SetTarget(target);
    return png;
}

}  // namespace

UserPrefabItemDetail::UserPrefabItemDetail(int id, Sprite emptySprite) : id(id), picture(std::move(emptySprite)) {
    const std::optional<Bytes> bytes = Files::Read(RecordPath(id));
    const std::optional<Bytes> png = bytes ? Files::Read(PicturePath(id)) : std::nullopt;
    if (!png) return;
    std::optional<UserPrefab> stored = ByteConvert::FromBytes<UserPrefab>(*bytes);
    if (!stored || !IsSound(*stored)) {
        Log::Warning("The user model {} is damaged", RecordPath(id));
        return;
    }
    record = std::move(stored);
    SetSprite(*png);
}

void UserPrefabItemDetail::SetSprite(ByteView png) {
    std::optional<Image> image = Image::Read(png);
    picture = image ? Sprite(std::make_shared<Texture>(std::move(*image))) : Sprite::Icon("view_in_ar");
}

bool UserPrefabItemDetail::Save(PieceObject& brick) {
    UserPrefab stored = RecordOf(id, brick);
    const Bytes png = PictureOf(brick);
    if (!WriteSlot(id, ByteConvert::GetBytes(stored), png)) return false;
    record = std::move(stored);
    SetSprite(png);
    return true;
}

std::string UserPrefabItemDetail::Name() const {
    return fmt::format("Slot {}", id);
}

std::string UserPrefabItemDetail::Caption() const {
    return record ? "" : "Drop bricks here";
}

PieceObject* UserPrefabItemDetail::TakeOut(const SpawnPlace& place) {
    if (!record) return nullptr;
    if (!record->IsModel()) {
        Piece piece = record->piece;
        piece.pos = place.point;
        piece.cnn.clear();
        return Replay::SpawnPiece::Push(std::move(piece));
    }
    // The record is moved, not the model: it may come from a place that this level does not have.
    PieceNetwork model = record->network;
    const Vec3 shift = place.point - model.pieces[record->selected].pos;
    for (Piece& piece : model.pieces) piece.pos += shift;
    return Replay::SpawnPiece::Push(std::move(model), record->selected);
}

void UserPrefabItems::CopyResource() {
    const int state = Preferences::GetInt(kCopiedKey);
    if (state == kOlderRelease) Preferences::SetInt(kCopiedKey, kCopied);
    if (state != kNotCopied) return;
    bool written = true;
    for (int slot = 0; slot < kBuiltInCount; ++slot) {
        const Resource* record = Resources::Find(fmt::format("UPrefs/a{}", slot));
        const Resource* png = Resources::Find(fmt::format("UPrefs/b{}", slot));
        // Lost preferences look like a first run, and must not cost the player a model.
        const bool taken = Files::Exists(RecordPath(slot)) && Files::Exists(PicturePath(slot));
        if (record && png && !taken) written = WriteSlot(slot, record->bytes, png->bytes) && written;
    }
    // Otherwise the next start tries again, passing over the slots that this one wrote.
    if (written) Preferences::SetInt(kCopiedKey, kCopied);
}

void UserPrefabItems::Describe(Fields& fields) {
    DummyGridItem::Describe(fields);
    fields("dragHere", dragHere);
}

DummyGridItem::Entries UserPrefabItems::MakeEntries() {
    Entries slots;
    for (int id = 0; id < kSlotCount; ++id) slots.push_back(std::make_unique<UserPrefabItemDetail>(id, dragHere));
    return slots;
}

}  // namespace kv
