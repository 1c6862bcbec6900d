/*
 * Runs whole races to measure three things: the speed of the simulation, the time of drawn frames
 * on each track, and how the computer-driven races turn out over many maps and seeds. The timing
 * and the outcomes go through the same RaceScene, which is restarted for each race, while drawing
 * is switched on only for the frames that are timed. The figures on outcomes are counts and not
 * times, and Run logs every race behind them, so that a bad total can be traced to its map, car
 * and seed.
 */
#include <fmt/core.h>

#include <algorithm>

#include "Bench.h"
#include "platform/core/Log.h"
#include "platform/render/Graphics.h"
#include "platform/storage/Preferences.h"
#include "support/RaceScene.h"
#include "ui/PlayerOptions.h"
#include "ui/career/Ladder.h"
#include "vehicles/GameController.h"

namespace kv::bench {
namespace {

void MeasureSimulation() {
    constexpr int kMap = 14;  // the track with the most bricks
    RaceScene race;
    race.Start(kMap, RaceScene::CarFor(kMap));
    RaceScene::Outcome outcome;
    const double milliseconds = Milliseconds([&] { outcome = race.RunToTheEnd(); });
    // Race seconds become milliseconds before the division: a race of 120 s simulated in 800 ms
    // gives 150 times real time.
    ReportAtLeast("a race of four cars with no drawing, against real time", 1000 * outcome.seconds / milliseconds, "x",
                  130);
}

/// The median of frames spread over most of a lap, in the view that the track opens with.
double FrameMilliseconds(RaceScene& race, int map) {
    constexpr int kPlaces = 15;
    constexpr double kSecondsApart = 2;
    race.Start(map, RaceScene::CarFor(map));
    // The player's car has to keep driving without input, or the samples would all show the same
    // spot.
    GameController::HandOverToComputer();
    std::vector<double> times(kPlaces);
    for (double& time : times) {
        // The 2 seconds between samples run without drawing, which saves time. With 15 places they
        // cover about 30 seconds of the race.
        Graphics::SetDrawsFrames(false);
        race.RunFor(kSecondsApart);
        Graphics::SetDrawsFrames(true);
        // Five frames at nearly the same place give one median, which takes out a chance stall.
        // The median of the 15 places, index 7, is then the track's figure.
        time = MedianMilliseconds(5, [&] {
            race.RunFrames(1);
            Graphics::Finish();
        });
    }
    std::ranges::sort(times);
    return times[kPlaces / 2];
}

void MeasureFrames(int samples, double target) {
    RaceScene race(Display::Offscreen);
    Preferences::SetInt("AAFX", samples);
    // Comes after the new sample count is stored and before the first race starts, so that the
    // tracks are drawn with it.
    PlayerOptions::Reload();
    for (int map = 0; map < Ladder::kTracks; ++map) {
        const std::string name = fmt::format("{} with {} samples, a frame", Ladder::Level(map), samples);
        ReportAtMost(name, FrameMilliseconds(race, map), "ms", target);
    }
    // The peak covers the whole process, so it is read after the last track and includes whatever
    // the earlier ones left in memory.
    ReportAtMost(fmt::format("all tracks with {} samples, memory", samples), PeakMegabytes(), "MB", 300);
}

RaceScene::Outcome Run(RaceScene& race, int map, const std::string& car, int seed) {
    race.Start(map, car, seed);
    const RaceScene::Outcome outcome = race.RunToTheEnd();
    Log::Info("map {} in {}, seed {}: place {}, {:.0f} s, {} knocks, {} rescues", map, car, seed, outcome.place,
              outcome.seconds, outcome.knocks, outcome.rescues);
    return outcome;
}

void MeasureEveryMap() {
    constexpr int kSeeds = 3;
    // A double, so that the averages below keep their fractions.
    constexpr double kRaces = Ladder::kMaps * kSeeds;
    RaceScene race;
    int unfinished = 0;
    RaceScene::Outcome all;
    for (int map = 0; map < Ladder::kMaps; ++map) {
        for (int seed = 1; seed <= kSeeds; ++seed) {
            const RaceScene::Outcome outcome = Run(race, map, RaceScene::CarFor(map), seed);
            // Counts races and not cars: two cars that fail to finish in one race add one.
            unfinished += outcome.allFinished ? 0 : 1;
            all.knocks += outcome.knocks;
            all.rescues += outcome.rescues;
            // A maximum and not a sum, so one car in one bad lap decides this figure.
            all.mostResetsInALap = std::max(all.mostResetsInALap, outcome.mostResetsInALap);
        }
    }
    ReportAtMost("24 maps x 3 seeds, races that a car did not finish", unfinished, "", 0);
    // Over 72 races, 7 rescues give 0.97 and pass, while 8 give 1.11 and do not.
    ReportAtMost("24 maps x 3 seeds, cars stuck or off the track in ten races", 10 * all.rescues / kRaces, "", 0.99);
    ReportAtMost("24 maps x 3 seeds, cars knocked in a race", all.knocks / kRaces, "", 1);
    ReportAtMost("24 maps x 3 seeds, most resets of one car in a lap", all.mostResetsInALap, "", 2);
}

void MeasureFairness() {
    constexpr int kSeeds = 10;
    RaceScene race;
    const auto wins = [&](int map, const std::string& car) {
        int count = 0;
        // The seeds are the same for each car and map, so a change in the count comes from the
        // game and not from the choice of seeds.
        for (int seed = 1; seed <= kSeeds; ++seed) count += Run(race, map, car, seed).place == 1 ? 1 : 0;
        return count;
    };
    ReportAtLeast("the first car on the first map, wins in ten", wins(0, "acar2"), "", 6);
    // Maps count from zero, so 12 is the thirteenth. A single win in ten already misses this
    // target.
    ReportAtMost("the first car on the thirteenth map, wins in ten", wins(12, "acar2"), "", 0);
    constexpr int kLastMap = Ladder::kMaps - 1;
    race.Start(kLastMap);
    ReportAtLeast("the dearest affordable car on the last map, wins in ten",
                  wins(kLastMap, RaceScene::DearestCarBefore(kLastMap)), "", 6);
}

const Measurement simulation("race", MeasureSimulation);
// The two sample counts are registered apart and so run in separate processes; otherwise the
// memory peak of the first would carry over into the second.
const Measurement smoothFrames("race", [] { MeasureFrames(4, 33); });
const Measurement plainFrames("race", [] { MeasureFrames(0, 16.7); });
const Measurement everyMap("ladder", MeasureEveryMap);
const Measurement fairness("ladder", MeasureFairness);

}  // namespace
}  // namespace kv::bench
