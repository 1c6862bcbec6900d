#pragma once

#include <optional>
#include <string>

#include "model/Piece.h"
#include "vehicles/RaceSetup.h"

/// The career's maps: every track three times over, against ever stronger opponents.
namespace kv::Ladder {

inline constexpr int kTracks = 8;
inline constexpr int kTiers = 3;
inline constexpr int kMaps = kTracks * kTiers;

[[nodiscard]] MapInfo Map(int index);
/// Until the map before it has been won.
[[nodiscard]] bool IsLocked(int index);
/// Where the ladder opens.
[[nodiscard]] int NextToWin();
[[nodiscard]] int Laps(int index);
/// The built-in scene, and the race set-up, of the map's track.
[[nodiscard]] std::string Level(int index);

/// The gems for first and for second place.
[[nodiscard]] int GetNo1(const MapInfo& map);
[[nodiscard]] int GetNo2(const MapInfo& map);

/// Draws the opponents and fades to the race.
void StartRace(int index, const std::string& carName);

struct Prize {
    int gems = 0;
    std::optional<Piece> brick;
};

/// Pays for a place in the race that was started last, and records a win. When that cannot be written the player is
/// told, and nothing of it is kept or given.
Prize Award(int place);

}  // namespace kv::Ladder
