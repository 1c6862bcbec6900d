#include <fmt/core.h>

#include <optional>

#include "Bench.h"
#include "app/Game.h"
#include "platform/core/Assert.h"
#include "platform/render/Graphics.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Resources.h"
#include "support/BuildScene.h"
#include "ui/DimCanvas.h"

namespace kv::bench {
namespace {

constexpr int kRuns = 31;
constexpr double kWarmUpSeconds = 1;
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

bool IsFading() {
    const DimCanvas* fader = DimCanvas::Instance();
    return fader && fader->Object().IsActive();
}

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

/// The list of levels, once it has faded in.
void MeasureLevelList() {
    constexpr int kMostFrames = 1000;
    TestEngine engine(Display::Offscreen, kWidth, kHeight);
    Scene::Load("LevelSelect");
    for (int frame = 0; Scene::Name() != "LevelSelect" || Scene::IsLoading() || IsFading(); ++frame) {
        KV_ASSERT(frame < kMostFrames);
        engine.RunFrames(1);
    }
    const double frame = MedianMilliseconds(
        kRuns, [&] { DrawnFrame(engine); }, kWarmUpSeconds);
    ReportAtMost("the level list, a frame", frame, "ms", 33);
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
const Measurement levelList("frame", MeasureLevelList);
const Measurement launch("frame", MeasureLaunch);

}  // namespace
}  // namespace kv::bench
