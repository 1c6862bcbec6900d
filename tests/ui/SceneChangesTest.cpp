#include <gtest/gtest.h>
#include <malloc.h>

#include <array>
#include <cstddef>
#include <functional>

#include "history/ActionManager.h"
#include "history/SaveLoadGame.h"
#include "history/Seams.h"
#include "model/GameManager.h"
#include "platform/core/Random.h"
#include "platform/render/Graphics.h"
#include "platform/render/gl/GpuObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "support/TestEngine.h"
#include "ui/DimCanvas.h"
#include "ui/career/Ladder.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's runtime counts what is allocated and not yet freed; not every compiler ships the header that says so.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace kv {
namespace {

constexpr int kEarly = 10;
constexpr int kLate = 100;
constexpr double kMostGrowth = 1.05;

/// What the program holds, as opposed to what the allocator keeps in reserve for its threads, or, under the address
/// sanitizer, in quarantine to catch late uses of freed memory.
double MegabytesInUse() {
#if defined(__SANITIZE_ADDRESS__)
    const auto bytes = static_cast<double>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 heap = mallinfo2();
    const auto bytes = static_cast<double>(heap.uordblks + heap.hblkhd);
#endif
    return bytes / (1024.0 * 1024.0);
}

/// Every scene of both hubs, in an order a player could take, each entered the way its menu enters it.
class Tour {
public:
    explicit Tour(TestEngine& engine) : engine(engine) {}

    void Next() {
        const auto& [scene, enter] = kStops[stop++ % kStops.size()];
        enter();
        Graphics::SetDrawsFrames(false);
        constexpr double kMostSeconds = 30;
        for (double waited = 0; !HasFadedIn(scene); waited += TestEngine::kFrame) {
            ASSERT_LT(waited, kMostSeconds) << scene << " did not fade in";
            engine.RunFrames(1);
        }
        Graphics::SetDrawsFrames(true);
        engine.RunFrames(1);
    }

private:
    static bool HasFadedIn(const std::string& scene) {
        const DimCanvas* fader = DimCanvas::Instance();
        return Scene::Name() == scene && !Scene::IsLoading() && !(fader && fader->Object().IsActive());
    }

    static void Change(const char* scene) { ISceneFader::ChangeScene(scene); }

    /// Ten changes, so that the first round meets everything that later rounds will.
    inline static const std::array<std::pair<std::string, std::function<void()>>, kEarly> kStops{{
        {"StartMenu", [] { Change("StartMenu"); }},
        {"LevelSelect", [] { Change("LevelSelect"); }},
        {"TownA1_Local", [] { SaveLoadGame::StartNewGame("village"); }},
        {"StartMenu", [] { Change("StartMenu"); }},
        {"RaceMenu", [] { Change("RaceMenu"); }},
        {"Race_Local",
         [] {
             Random::Seed(1);  // the same opponents each time
             Ladder::StartRace(3, "acar2");
         }},
        {"RaceMenu", [] { Change("RaceMenu"); }},
        {"Upgrade_Local",
         [] {
             GameManager::SetMode(SaveLoadState::Mode::NewGame);
             GameManager::SetSceneName("upgra2");
             ActionManager::SetCarName("acar2");
             Change("Upgrade_Local");
         }},
        {"RaceMenu", [] { Change("RaceMenu"); }},
        {"StartMenu", [] { Change("StartMenu"); }},
    }};

    TestEngine& engine;
    std::size_t stop = 0;
};

/// Makes the early and the late figure of one measure.
template <class Measure>
std::pair<double, double> EarlyAndLate(Display display, Measure measure) {
    TestEngine engine(display, 640, 360);
    Tour tour(engine);
    for (int change = 0; change < kEarly; ++change) tour.Next();
    const double early = measure();
    for (int change = kEarly; change < kLate; ++change) tour.Next();
    return {early, measure()};
}

// Without a graphics device, the game's own memory is all there is to see; the driver's pools would hide it.
TEST(SceneChanges, OneHundredHoldNoMoreMemoryThanTen) {
    const auto [early, late] = EarlyAndLate(Display::None, MegabytesInUse);
    EXPECT_LE(late, early * kMostGrowth) << "MB in use after " << kEarly << " and after " << kLate << " changes";
}

TEST(SceneChanges, OneHundredHoldNoMoreGraphicsObjectsThanTen) {
    const auto [early, late] = EarlyAndLate(Display::Offscreen, [] { return double(GpuObject::Held()); });
    EXPECT_GT(early, 0);
    EXPECT_LE(late, early * kMostGrowth) << "objects of the graphics device after " << kEarly << " and after " << kLate
                                         << " changes";
}

}  // namespace
}  // namespace kv
