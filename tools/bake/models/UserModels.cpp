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
    const Vec3 grip(model.footprint.center.x, model.bottom, model.footprint.center.z);
    const auto nearest =
        std::ranges::min_element(record.pieces, {}, [&](const Piece& piece) { return Distance(piece.pos, grip); });
    return static_cast<int>(nearest - record.pieces.begin());
}

}  // namespace

void BakeUserModels() {
    std::uint8_t number = 0;
    for (const Resource& source : TakeSources("slot.txt")) {
        const BakedModel model = BakedModel::Connect(ReadModelText(TextLine::Split(source)));
        UserPrefab slot{.id = number, .type = UserPrefab::kModel};
        slot.network.pieces = model.Whole(source.FileName()).pieces;
        slot.selected = FindGrip(model, slot.network);
        Resources::Put({fmt::format("UPrefs/a{}", number), "bytes", ByteConvert::GetBytes(slot)});
        Resources::Put({fmt::format("UPrefs/b{}", number), "png", DrawPortrait(model.parts, kPictureSide).EncodePng()});
        ++number;
    }
}

}  // namespace kv::bake
