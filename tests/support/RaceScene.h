#pragma once

#include <string>

#include "support/TestEngine.h"

namespace kv {

/// The real race scene, entered as from the career's ladder.
class RaceScene : public TestEngine {
public:
    struct Outcome {
        int place = 0;  ///< The player's.
        bool allFinished = false;
        int knocks = 0;            ///< Cars thrown up by another.
        int rescues = 0;           ///< Other resets: of cars that were stuck or off the track.
        int mostResetsInALap = 0;  ///< Of one car, whatever the cause.
        double seconds = 0;
    };

    using TestEngine::TestEngine;

    /// Runs until the cars stand on the grid.
    void Start(int map, const std::string& car = "acar2", int seed = 1);
    /// The computer drives the player's car too, until every car is home or is long overdue.
    Outcome RunToTheEnd();

    /// The garage's car that is nearest to the map's opponents in strength.
    [[nodiscard]] static std::string CarFor(int map);
    /// The dearest car of the garage that the gems for winning every map before `map` once can buy. Needs a scene.
    [[nodiscard]] static std::string DearestCarBefore(int map);
};

}  // namespace kv
