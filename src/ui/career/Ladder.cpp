/*
 * Works out what each career map asks and pays, starts its race and settles the result. Of a map
 * only the count of wins is stored; difficulty, lock and gems are computed from the counts and the
 * index. StartRace puts a snapshot of the map into RaceSetup::Current(), and Award pays by that
 * snapshot, so it has to follow a race started here.
 */
#include "ui/career/Ladder.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "history/ActionManager.h"
#include "history/Seams.h"
#include "model/BrickList.h"
#include "model/GameManager.h"
#include "model/LibraryBrick.h"
#include "model/ObjectPool.h"
#include "platform/core/Random.h"
#include "platform/storage/Preferences.h"
#include "ui/AlertYesNo.h"
#include "ui/career/CareerService.h"
#include "ui/career/Garage.h"

namespace kv::Ladder {
namespace {

constexpr int kMinPoint = 450;
constexpr int kNextPoint = 90;
constexpr int kLastOpeningMap = 22;
constexpr std::size_t kOpponentNames = 4;
constexpr int kFirstMapWithBestCar = 16;
constexpr int kFirstTopViewTrack = 5;
constexpr int kEarlyTopViewMap = 2;
constexpr int kLuckyBrickPercent = 3;

struct FixedReward {
    int map;
    int color;
    const char* folder;
    const char* name;
};

constexpr FixedReward kFixedRewards[] = {
    {0, 0, "Trees", "FlowerStalk 2x1.45x2"},
    {2, 0, "Bricks", "BrickRo 2x0.65x2"},
    {5, 0, "Specs", "PlateRoundM 1x0.65x1"},
    {8, 2, "Plants", "ngon2"},
};

std::string WinsKey(int index) {
    return fmt::format("MapWin{}", index);
}

int TrackNumber(int index) {
    return index % kTracks + 1;
}

/// Fewer than four only from a garage that is too small.
std::vector<std::string> DrawOpponents(int index, const std::string& playerCar) {
    std::vector<CareerCar> pool = Garage::Cars();
    // The last car of the garage is kept from the opponents until map 16, the first of the third
    // tier.
    if (index < kFirstMapWithBestCar) pool.pop_back();
    std::erase_if(pool, [&](const CareerCar& car) { return car.name == playerCar; });
    std::vector<std::string> names;
    while (names.size() < kOpponentNames && !pool.empty()) {
        const auto drawn = pool.begin() + Random::Range(0, static_cast<int>(pool.size()));
        names.push_back(drawn->name);
        pool.erase(drawn);
    }
    return names;
}

std::optional<Piece> ChooseRewardType(int index) {
    for (const FixedReward& reward : kFixedRewards) {
        if (reward.map == index) return Piece{.folder = reward.folder, .name = reward.name, .cid = reward.color};
    }
    // Every third map (2, 5, 8, 11 and so on) is sure of a brick; on the others 97 draws in 100
    // end here with none. Maps with a fixed reward have returned already.
    if (index % 3 != 2 && Random::Range(0, 100) >= kLuckyBrickPercent) return std::nullopt;
    const auto catalogue = BrickList::Load();
    const BrickShopItem& item = catalogue->items[Random::Range(0, static_cast<int>(catalogue->items.size()))];
    return Piece{.folder = item.folder, .name = item.name, .cid = ObjectPool::RandomColor(-3)};
}

std::optional<Piece> DrawRewardBrick(int index) {
    std::optional<Piece> brick = ChooseRewardType(index);
    if (!brick) return std::nullopt;
    // Each stat is drawn by itself, between bounds that rise with the map: 15 and 26 on map 0, 38
    // and 72 on map 23.
    for (std::uint8_t* stat : {&brick->accel, &brick->boost, &brick->energy}) {
        *stat = LibraryBrick::RandomPoint(index + 15, 2 * index + 26);
    }
    return brick;
}

}  // namespace

// The points rise faster the higher the map: 450 on map 0, 543 on map 1, 642 on map 2, 4107 on map
// 23.
MapInfo Map(int index) {
    constexpr int kMostWins = 1'000'000;  // keeps the sums of a damaged count in range
    return {.index = index,
            .star = index / kTracks,
            .wins = std::clamp(Preferences::GetInt(WinsKey(index)), 0, kMostWins),
            .point = kMinPoint + index * (kNextPoint + 3 * index)};
}

bool IsLocked(int index) {
    return index > 0 && Map(index - 1).wins == 0;
}

int NextToWin() {
    int index = 0;
    while (index < kLastOpeningMap && Map(index).wins > 0) ++index;
    return index;
}

int Laps(int index) {
    return index < kTracks ? 2 : 3;
}

std::string Level(int index) {
    return fmt::format("race{:02}", TrackNumber(index));
}

// First place pays 5 gems more for each map and 5 less for each win already kept, but never under
// 20: map 4 pays 60 at first, 55 after one win and 20 after eight.
int GetNo1(const MapInfo& map) {
    return std::max(20, 40 + 5 * map.index - 5 * map.wins);
}

int GetNo2(const MapInfo& map) {
    return std::max(5, 5 + map.index - map.wins);
}

void StartRace(int index, const std::string& carName) {
    // Tracks 5 to 8 are seen from above in every tier. Map 2 is too, but not maps 10 and 18, which
    // share its track.
    RaceSetup::Current() = {.lastMap = Map(index),
                            .carNames = DrawOpponents(index, carName),
                            .lapsCount = Laps(index),
                            .topview = TrackNumber(index) >= kFirstTopViewTrack || index == kEarlyTopViewMap};
    GameManager::SetMode(SaveLoadState::Mode::NewGame);
    GameManager::SetSceneName(Level(index));
    ActionManager::SetCarName(carName);
    ISceneFader::ChangeScene("Race_Local", AdLoadStyle::LevelSelect);
}

Prize Award(int place) {
    MapInfo& map = RaceSetup::Current().lastMap;
    Prize prize{.gems = place == 1 ? GetNo1(map) : place == 2 ? GetNo2(map) : 0};
    std::vector<CareerService::Flag> win;
    if (place == 1) {
        win.push_back({WinsKey(map.index), map.wins + 1});
        if (map.wins == 0) prize.brick = DrawRewardBrick(map.index);
    }
    // Only a place other than first or second ends here: a win pays at least 20 gems, so it is
    // always written.
    if (prize.gems == 0 && !prize.brick) return prize;

    // The win, the gems and the brick are kept together or not at all: a win kept without its brick would never give
    // the brick again.
    std::vector<FileChange> goods;
    if (prize.brick) {
        LibraryBrick::AddToLib(*prize.brick);
        goods.push_back(LibraryBrick::AsFile());
    }
    if (CareerService::Earn(prize.gems, std::move(goods), win)) {
        // The snapshot follows the stored count, so another call for the same race would not give
        // the brick for a first win again.
        if (!win.empty()) map.wins = win.front().value;
        return prize;
    }

    if (prize.brick) LibraryBrick::Remove(*prize.brick);
    AlertYesNo::Instance().Tell("Your progress from this race could not be saved.");
    return {};
}

}  // namespace kv::Ladder
