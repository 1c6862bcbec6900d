/*
 * Opens the build scene with one brick placed, lets it run for four seconds, and then times two
 * parts of the HUD by themselves: drawing it, and casting one pointer position through all
 * canvases.
 */
#include "Bench.h"
#include "platform/core/Assert.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Gui.h"
#include "platform/gui/events/PointerEvent.h"
#include "platform/render/Graphics.h"
#include "support/BuildScene.h"

namespace kv::bench {
namespace {

void MeasureHud() {
    BuildScene game(Display::Offscreen);
    const bool opened = game.Open();
    KV_ASSERT(opened);
    BuildScene::Spawn({15.5f, BuildScene::kRestingBrick, 15.5f});
    game.RunFor(4);

    const auto draw = [] {
        Gui::Draw();
        Graphics::Finish();
    };
    ReportAtMost("drawing the build HUD at 1280x720", MedianMilliseconds(200, draw, 1), "ms", 3);

    const auto point = [] {
        // Starts empty on each call, so that hits do not pile up over the 200 runs.
        std::vector<RaycastResult> hits;
        for (Canvas* canvas : Canvas::All()) canvas->Raycast({.position = {1150, 400}}, hits);
    };
    ReportAtMost("finding what the pointer is over", MedianMilliseconds(200, point), "ms", 0.2);
}

const Measurement hud("frame", MeasureHud);

}  // namespace
}  // namespace kv::bench
