/*
 * Bakes each slot text into two resources that share a number: the model as a UserPrefab and its
 * picture. An optional first line sets the angle of the picture and is removed before the rest is
 * read as model text. Numbers follow the order of the sources, from 0.
 */
#include <fmt/core.h>

#include <algorithm>

#include "bake/Steps.h"
#include "bake/models/BakedModel.h"
#include "bake/models/Portrait.h"
#include "model/ByteConvert.h"
#include "model/UserPrefab.h"

namespace kv::bake {
namespace {

constexpr int kPictureSide = 128;

/// The brick to carry it by: the one nearest to the middle of its underside.
int FindGrip(const BakedModel& model, const PieceNetwork& record) {
    Vec3 grip = kZero;
    for (const Piece& piece : record.pieces) grip += piece.pos / static_cast<float>(record.pieces.size());
    grip.y = model.bottom;
    const auto nearest =
        std::ranges::min_element(record.pieces, {}, [&](const Piece& piece) { return Distance(piece.pos, grip); });
    return static_cast<int>(nearest - record.pieces.begin());
}

float TakeView(std::vector<TextLine>& lines) {
    if (lines.empty() || !lines.front().Accept("view")) return kPortraitYaw;
    const float yaw = lines.front().TakeNumber();
    lines.front().Finish();
    // ReadModelText must not meet this line, as it belongs to the picture and not to the model.
    lines.erase(lines.begin());
    return yaw;
}

}  // namespace

void BakeUserModels() {
    std::uint8_t number = 0;
    for (const Resource& source : TakeSources("slot.txt")) {
        std::vector<TextLine> lines = TextLine::Split(source);
        const float yaw = TakeView(lines);
        const BakedModel model = BakedModel::Connect(ReadModelText(std::move(lines)));
        UserPrefab slot{.id = number, .type = UserPrefab::kModel};
        slot.network.pieces = model.Whole(source.FileName()).pieces;
        // The grip is an index into the slot's own pieces, so they have to be filled in first.
        slot.selected = FindGrip(model, slot.network);
        Resources::Put({fmt::format("UPrefs/a{}", number), "bytes", ByteConvert::GetBytes(slot)});
        Resources::Put(
            {fmt::format("UPrefs/b{}", number), "png", DrawPortrait(model.parts, kPictureSide, yaw).EncodePng()});
        ++number;
    }
}

}  // namespace kv::bake
