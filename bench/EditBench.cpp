/*
 * Drives the editor through simulated pointer input and times dragging a brick, selecting one in a
 * big model, and painting with the ground brush. Each measurement sets up a Workbench, which opens
 * a prepared level and then turns drawing off, so that the figures hold the work of editing and
 * not of the picture. Assertions after the timed part check that the edit really took place, since
 * a pointer that missed its target would give a flattering time.
 */
#include <fmt/core.h>

#include "Bench.h"
#include "bake/models/BakedModel.h"
#include "editor/GridOverlay.h"
#include "model/GameManager.h"
#include "model/PieceNetworkObject.h"
#include "model/ResourcesManager.h"
#include "platform/core/Assert.h"
#include "platform/input/Input.h"
#include "support/Editing.h"

// Every figure is a whole frame in the real build scene, with everything but the picture on the screen.
namespace kv::bench {
namespace {

constexpr int kGroundSide = 256;
constexpr Vec3 kMiddle{128.5f, Editing::kStudTips, 128.5f};
constexpr double kFrameBudget = 16;

class Workbench : public Editing {
public:
    /// Around the middle stand `bricksASide` rows of as many bricks.
    explicit Workbench(int bricksASide = 0) : Editing(Display::Offscreen) {
        BinaryLocalScene level = SmallLevel(kGroundSide);
        level.scenename = "bench";
        for (int i = 0; i < bricksASide * bricksASide; ++i) {
            // With 10 bricks a side the offsets run from -10 to 8 in steps of 2. Brick 23 gets
            // column 3 and row 2, which gives x -4 and z -6.
            const Vec3 place = Vec3(i % bricksASide - bricksASide / 2, 0, i / bricksASide - bricksASide / 2) * 2.0f;
            Piece& brick = level.pieceList.emplace_back(
                Record("Bricks/Brick 2x1.45x2", {kMiddle.x + place.x, kRestingBrick, kMiddle.z + place.z}));
            // Hands out consecutive ids and leaves the total one past the last of them.
            brick.id = level.total++;
        }
        PutLevel(level);
        KV_ASSERT(Open(level.scenename));
        Graphics::SetDrawsFrames(false);
        ViewFrom(30, 50, 35, kMiddle);
    }

    /// The median frame while the pointer circles the middle, `degrees` a frame.
    double TimeCircling(float radius, float degrees, int frames) {
        float angle = 0;
        // The angle carries over from call to call, so the pointer never rests. There is no
        // warm-up, and the first moves count among the samples.
        return MedianMilliseconds(frames, [&] {
            angle += degrees;
            mouse.MoveTo(OnScreen(kMiddle + Euler(0, angle, 0) * kForward * radius));
            Graphics::Finish();
        });
    }
};

double TimeDrag(int bricksASide) {
    Workbench bench(bricksASide);
    const PieceObject& brick = bench.Spawn(kMiddle + kUp * 5.0f);
    bench.Carry(brick, kMiddle);
    // 600 moves of 3 degrees make five full turns, each move shifting the pointer by about 0.3
    // units.
    const double milliseconds = bench.TimeCircling(6, 3, 600);
    // The brick must still be in hand at the end, or the time would be that of a pointer carrying
    // nothing.
    KV_ASSERT(brick.layer() == Layer::Dragged);
    return milliseconds;
}

void MeasureDrag() {
    // The argument is the side of a square: 10 gives 100 bricks and 100 gives 10,000. Each call
    // has a workbench of its own, gone before the next one starts.
    const double amongFew = TimeDrag(10);
    const double amongMany = TimeDrag(100);
    ReportAtMost("drag move among 10,000 bricks", amongMany, "ms", 1);
    ReportAtMost("drag move among 10,000 against among 100", amongMany / amongFew, "times", 2);
}

/// Twenty courses of a hundred bricks, each bonding the one below.
std::string BlockText() {
    std::string text;
    for (int i = 0; i < 2000; ++i) {
        const int course = i / 100;
        text +=
            fmt::format("brick2x2 {} {} {} red\n", i % 10 * 2 + course % 2, course * 3, i / 10 % 10 * 2 + course % 2);
    }
    return text;
}

void MeasureSelect() {
    Workbench bench;
    const PieceNetworkObject* block =
        ResourcesManager::SpawnNetwork(bake::BakedModel::FromText(BlockText()).parts.at(0));
    block->First()->SetPosition(kMiddle + kUp);
    const Vec3 top = Editing::TopOf(*block->pieceList().back());
    bench.ViewFrom(30, 60, 35, top);

    double slowest = 0;
    for (int i = 0; i < 5; ++i) {
        // Counts back from the end of the list, so each round selects a different brick and none
        // is already selected.
        const PieceObject* brick = block->pieceList().end()[-1 - i];
        bench.mouse.MoveTo(Editing::OnScreen(Editing::TopOf(*brick)));
        // Hovering settles here, outside the timing.
        bench.RunFor(1);
        Graphics::Finish();
        Input::Push(KeyEvent{KeyCode::MouseLeft});
        // The press is queued just before, so this single frame handles it. The slowest of five is
        // kept and not the median, because a player notices the one click that stalls.
        slowest = std::max(slowest, Milliseconds([&] { bench.RunFrames(1); }));
        KV_ASSERT(GameManager::SelectedPiece() == brick);
        bench.mouse.Release();
    }
    ReportAtMost("select a brick of a 2,000-brick model", slowest, "ms", kFrameBudget);
}

void MeasureBrush() {
    constexpr int kDabs = 60;
    Workbench bench;
    GridOverlay::SetActive(true);
    GridOverlay::Instance()->size = 7;
    GridOverlay::Instance()->actionState = BrushAction::Raise;
    bench.mouse.Press(Editing::OnScreen(kMiddle));
    // The button is still down, so circling paints. 60 steps of 25 degrees make just over four
    // turns without coming back to the same angle, and so the brush keeps meeting new places.
    const double milliseconds = bench.TimeCircling(9, 25, kDabs);
    // More than 45 of the 60 steps must have left something to undo, or the median could come from
    // frames in which the brush did nothing.
    KV_ASSERT(bench.Actions().UndoCount() > kDabs * 3 / 4);
    ReportAtMost("7-wide brush step with its rebuild", milliseconds, "ms", kFrameBudget);
}

const Measurement drag("edit", MeasureDrag);
const Measurement selection("edit", MeasureSelect);
const Measurement brush("edit", MeasureBrush);

}  // namespace
}  // namespace kv::bench
