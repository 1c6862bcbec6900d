#include <fmt/core.h>

#include <optional>

#include "Bench.h"
#include "app/Game.h"
#include "platform/core/Assert.h"
#include "platform/render/Graphics.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Resources.h"
#include "support/BuildScene.h"

namespace kv::bench {
namespace {

constexpr int kRuns = 31;
constexpr double kWarmUpSeconds = 1;
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

void DrawnFrame(TestEngine& engine) {
    engine.RunFrames(1);
    Graphics::Finish();
}

/// What the player first sees of each level of the level select, with the HUD over it.
void MeasureOpeningViews() {
    for (const char* level : {"plain", "village", "harbour", "airfield", "hills", "stunts"}) {
        BuildScene scene(Display::Offscreen, kWidth, kHeight);
        KV_ASSERT(scene.Open(level));
        const double frame = MedianMilliseconds(
            kRuns, [&] { DrawnFrame(scene); }, kWarmUpSeconds);
        ReportAtMost(fmt::format("the opening view of {}, a frame", level), frame, "ms", 33);
    }
}

/// From nothing to the first picture of the start menu, on a first run, as the window would show it.
void MeasureLaunch() {
    const TempFolder folder;
    Options options;
    options.engine.display = Display::Offscreen;
    options.engine.width = kWidth;
    options.engine.height = kHeight;
    options.engine.dataFolder = folder.Path();
    options.engine.storeFile = Resources::DefaultFile();
    std::optional<Game> game;
    const double launch = Milliseconds([&] {
        game.emplace(options);
        do {
            game->RunFrame(TestEngine::kFrame);
        } while (Scene::Name() != "StartMenu" || Scene::IsLoading());
        Graphics::Finish();
    });
    ReportAtMost("launch to the start menu", launch, "ms", 1000);
}

const Measurement openingViews("frame", MeasureOpeningViews);
const Measurement launch("frame", MeasureLaunch);

}  // namespace
}  // namespace kv::bench
