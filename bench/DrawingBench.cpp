/*
 * Times offscreen frames of a field of boxes and of brick towers. A frame is timed as it is, or
 * with drawing switched off to show the cost of the rest, or in turns with a BareLoop that draws
 * what the same camera sees. That last figure is a ratio of two medians, so it leans less on the
 * speed of the machine. The drawing switch is shared state, and whoever turns it off here turns it
 * on again before the next figure.
 */
#include <fmt/core.h>

#include <algorithm>
#include <vector>

#include "BareLoop.h"
#include "Bench.h"
#include "bake/models/SceneText.h"
#include "platform/core/Assert.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "support/BuildScene.h"

namespace kv::bench {
namespace {

// Odd, so that index 15 of the sorted times has as many times below it as above.
constexpr int kRuns = 31;
constexpr double kWarmUpSeconds = 1;

double FrameMilliseconds(TestEngine& engine) {
    const auto frame = [&] {
        engine.RunFrames(1);
        Graphics::Finish();
    };
    return MedianMilliseconds(kRuns, frame, kWarmUpSeconds);
}

double MillisecondsOutsideDrawing(TestEngine& engine) {
    Graphics::SetDrawsFrames(false);
    const double milliseconds = FrameMilliseconds(engine);
    // The comparison with the bare loop runs next in the same process and needs the drawing back.
    Graphics::SetDrawsFrames(true);
    return milliseconds;
}

/// The game's frames take turns with the bare loop's, so that a change in the machine's load reaches both alike.
double AgainstBareLoop(TestEngine& engine) {
    // The loop takes its items and view from the main camera at this moment, so the camera must
    // already stand in its final pose and the scene must stay still while the pairs run.
    BareLoop loop(*Camera::Main());
    std::vector<double> frames;
    std::vector<double> bare;
    const auto pair = [&] {
        frames.push_back(Milliseconds([&] {
            engine.RunFrames(1);
            Graphics::Finish();
        }));
        bare.push_back(Milliseconds([&] { loop.Draw(); }));
    };
    // Warming up goes through the same pairs and fills both lists, which is why they are emptied
    // before the real runs.
    for (double spent = 0; spent < kWarmUpSeconds * 1000;) spent += Milliseconds(pair);
    frames.clear();
    bare.clear();
    for (int run = 0; run < kRuns; ++run) pair();
    std::ranges::sort(frames);
    std::ranges::sort(bare);
    // Each list is sorted by itself, so this divides the median frame by the median bare frame and
    // is not the median of the pairs' ratios.
    return frames[kRuns / 2] / bare[kRuns / 2];
}

void MeasureIdleObjects() {
    constexpr int kSide = 100;
    TestEngine engine(Display::Offscreen);
    MeshBuilder builder;
    builder.Box({kZero, Vec3(0.4f)});
    const auto mesh = std::make_shared<Mesh>(builder.Build());
    const Materials materials{BareLoop::PlainMaterial()};
    for (int i = 0; i < kSide * kSide; ++i) {
        // Whole-number division lays out the rows: box 250 lands at x 50, z 2. All the boxes share
        // one mesh, so the bare loop needs just one run for each stud detail among them.
        SceneObject::Create("Box").Add<MeshRenderer>(mesh, materials).Object().SetPosition({i % kSide, 0, i / kSide});
    }
    SceneObject::Create("Camera").Add<Camera>().Object().SetPose({kSide / 2, 90, -15}, Euler(58, 0, 0));

    ReportAtMost("10,000 idle objects, outside drawing", MillisecondsOutsideDrawing(engine), "ms", 1);
    ReportAtMost("10,000 idle objects, against a bare loop", AgainstBareLoop(engine), "x", 1.25);
}

/// 25 towers on 64 x 64 studded cells, each one model of bonded 4 x 2 bricks, ten to a layer.
void OpenTowers(BuildScene& scene, int bricks) {
    constexpr int kBricksPerLayer = 10 * 25;
    constexpr const char* kColors[] = {"red", "yellow", "blue", "white"};
    std::string text = "ground 64 64 1 grass studs\ncamera 32 46 -14  32 0 28\nmodel Block\n";
    // 1,000 bricks make 4 layers of 250 and 10,000 make 40. A count that is not a multiple of 250
    // is rounded down to whole layers.
    for (int layer = 0; layer < bricks / kBricksPerLayer; ++layer) {
        const int y = 3 * layer;
        const char* color = kColors[layer % std::size(kColors)];
        // Both patterns place 3 + 3 + 2 + 2 = 10 bricks. Even and odd layers swap the directions
        // of their long and short sides, so that the corners interlock and a tower holds together
        // as one model.
        text += layer % 2 == 0 ? fmt::format(
                                     "brick4x2 0 {0} 0 {1} *x3\nbrick4x2 0 {0} 10 {1} *x3\n"
                                     "brick4x2 0 {0} 2 E {1} *z2\nbrick4x2 10 {0} 2 E {1} *z2\n",
                                     y, color)
                               : fmt::format(
                                     "brick4x2 0 {0} 0 E {1} *z3\nbrick4x2 10 {0} 0 E {1} *z3\n"
                                     "brick4x2 2 {0} 0 {1} *x2\nbrick4x2 2 {0} 10 {1} *x2\n",
                                     y, color);
    }
    text += "end\n";
    // The rows of towers start at 5, 18, 31, 44 and 57, with five towers to a row.
    for (int row = 0; row < 5; ++row) text += fmt::format("place Block 5 {} *x5:13\n", 5 + 13 * row);

    bake::SceneText level("towers");
    level.Read(bake::TextLine::Split("towers", text));
    level.Put();
    KV_ASSERT(scene.Open("towers"));
}

void MeasureThousandBricks() {
    BuildScene scene(Display::Offscreen);
    OpenTowers(scene, 1000);
    ReportAtMost("1,000 bricks on 64 x 64 studs, a frame", FrameMilliseconds(scene), "ms", 33);
}

void MeasureTenThousandBricks() {
    BuildScene scene(Display::Offscreen);
    OpenTowers(scene, 10000);
    // The pose is set before the first figure, because the bare loop built further down copies
    // whatever the main camera sees.
    Camera::Main()->Object().SetPose({32, 105, -52}, Euler(44, 0, 0));
    ReportAtMost("10,000 bricks, outside drawing", MillisecondsOutsideDrawing(scene), "ms", 2);
    constexpr int kFramesBeforeMemory = 10;
    // The frames timed above were run with drawing off, so a few drawn ones come first to bring
    // the memory that drawing needs into the peak. The peak never falls, so it is also read before
    // the bare loop adds a buffer and a frame of its own.
    scene.RunFrames(kFramesBeforeMemory);
    Graphics::Finish();
    ReportAtMost("10,000 bricks, memory", PeakMegabytes(), "MB", 400);
    ReportAtMost("10,000 bricks, against a bare loop", AgainstBareLoop(scene), "x", 1.5);
}

const Measurement idleObjects("scene", MeasureIdleObjects);
const Measurement thousandBricks("frame", MeasureThousandBricks);
const Measurement tenThousandBricks("frame", MeasureTenThousandBricks);

}  // namespace
}  // namespace kv::bench
