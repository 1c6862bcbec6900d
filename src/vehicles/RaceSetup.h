#pragma once

#include <string>
#include <vector>

#include "platform/core/ProcessState.h"
#include "platform/core/Signal.h"

namespace kv {

/// One rung of the career's ladder.
struct MapInfo {
    int index = 0;
    int star = 0;  ///< Its tier.
    int wins = 0;
    int point = 0;  ///< The strength of the opponents.
};

/// What the career hub hands to the race scene, beside the level and the player's car.
struct RaceSetup {
    MapInfo lastMap;
    std::vector<std::string> carNames;  ///< Of the opponents.
    int lapsCount = 2;
    bool topview = false;

    [[nodiscard]] static RaceSetup& Current() {
        static ProcessState<RaceSetup> current;
        return *current;
    }
};

/// What the race tells its screens. Connect with an owner.
struct RaceSignals {
    Signal<int /*place*/> ended;
    /// An ad or a recharge is over: the controls come back, and with them the race goes on.
    Signal<> showControls;

    [[nodiscard]] static RaceSignals& Get() {
        static ProcessState<RaceSignals> signals;
        return *signals;
    }
};

}  // namespace kv
