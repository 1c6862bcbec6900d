/*
 * Draws the brick shop's offers and turns them into a file and back. Draw picks catalogue indices
 * that were not offered lately, and MakeOffer gives each a random share of points by its weight,
 * which DealStats spreads over the three stats. The memory of recent draws lives in the process
 * and is not part of the file. AsFile only prepares the change; writing it is up to the caller.
 */
#include "ui/career/ShopStock.h"

#include <algorithm>

#include "model/BrickList.h"
#include "model/ByteConvert.h"
#include "model/PieceObject.h"
#include "model/ResourcesManager.h"
#include "model/SaveFolder.h"
#include "platform/core/ProcessState.h"
#include "platform/core/Random.h"
#include "platform/storage/Resources.h"

namespace kv::ShopStock {
namespace {

constexpr int kMaxStat = 250;
constexpr float kLowestFactor = 0.3f;
constexpr float kHighestFactor = 1.5f;
constexpr float kPointsPerWeight = 50;

ProcessState<std::vector<int>> recent;  ///< Catalogue indices, oldest first.

std::string Path() {
    return SaveFolder::SavePath("shop.data");
}

std::vector<int> DrawIndices(int catalogueSize) {
    const int count = std::min(kMaxProducts, catalogueSize);
    while (catalogueSize - std::ssize(*recent) < count) recent->erase(recent->begin());

    std::vector<int> fresh;
    for (int index = 0; index < catalogueSize; ++index) {
        if (std::ranges::count(*recent, index) == 0) fresh.push_back(index);
    }
    // A shuffle that stops after `count` places: each takes a random one of the indices not yet
    // placed, so none comes twice.
    for (int i = 0; i < count; ++i) std::swap(fresh[i], fresh[Random::Range(i, static_cast<int>(fresh.size()))]);
    fresh.resize(count);

    recent->insert(recent->end(), fresh.begin(), fresh.end());
    // Keeps the last two full draws: a third one brings the list to 120, and the oldest 40 go.
    if (recent->size() > 2 * kMaxProducts) recent->erase(recent->begin(), recent->begin() + kMaxProducts);
    return fresh;
}

// The weight can only be asked of a spawned brick, so one is made and destroyed again. A brick
// that cannot be spawned weighs 0, and its offer gets no stats.
float WeightOf(const Piece& record) {
    const PieceObject* brick = ResourcesManager::SpawnPiece_Temp(record);
    if (!brick) return 0;
    const float weight = brick->CalcGiaTri();
    brick->Object().Destroy();
    return weight;
}

Piece MakeOffer(const BrickShopItem& item, int colorId) {
    Piece offer{.folder = item.folder, .name = item.name, .cid = colorId};
    const float heso = Random::Range(kLowestFactor, kHighestFactor);
    const auto [accel, boost, energy] = DealStats(RoundToInt(WeightOf(offer) * heso * kPointsPerWeight));
    offer.accel = static_cast<std::uint8_t>(accel);
    offer.boost = static_cast<std::uint8_t>(boost);
    offer.energy = static_cast<std::uint8_t>(energy);
    return offer;
}

// One offer whose brick is no longer found among the resources is enough to reject the whole
// stock.
bool IsUsable(const PieceNetwork& stock) {
    const auto isKnown = [](const Piece& offer) { return Resources::Find(offer.GetFullpath()) != nullptr; };
    return stock.IsValid() && stock.pieces.size() <= kMaxProducts && std::ranges::all_of(stock.pieces, isKnown);
}

}  // namespace

std::vector<Piece> Draw(const BrickList& catalogue, int colorId) {
    std::vector<Piece> offers;
    for (const int index : DrawIndices(static_cast<int>(catalogue.items.size()))) {
        offers.push_back(MakeOffer(catalogue.items[index], colorId));
    }
    return offers;
}

std::array<int, 3> DealStats(int points) {
    // Above 500 points the first stat is filled to 250, as the other two could not hold the rest
    // otherwise. With 600 points and a wish of 40, the third could take 310 but stops at 250, and
    // the second gets the 100 left over. Beyond 750 the surplus is lost.
    const int first = std::min(kMaxStat, Random::Range(points > 2 * kMaxStat ? kMaxStat : 0, points + 1));
    const int wish = std::min(kMaxStat, Random::Range(0, points - first + 1));
    const int third = std::min(kMaxStat, points - first - wish);
    std::array stats{first, std::min(kMaxStat, points - first - third), third};
    for (int i = 0; i < 3; ++i) std::swap(stats[i], stats[Random::Range(i, 3)]);
    return stats;
}

std::optional<std::vector<Piece>> Load() {
    if (!Files::Exists(Path())) return std::nullopt;
    auto stock = ByteConvert::FromBytes<PieceNetwork>(Files::Read(Path()).value_or(Bytes()));
    if (stock && IsUsable(*stock)) return std::move(stock->pieces);
    Files::SetAside(Path());
    return std::nullopt;
}

FileChange AsFile(std::vector<Piece> offers) {
    return {Path(), ByteConvert::GetBytes(PieceNetwork{.pieces = std::move(offers)})};
}

}  // namespace kv::ShopStock
