/*
 * Presses and moves the pointer over the terrain with the raising brush and counts undo steps to
 * see when an edit happens. The constructor sets a one-cell brush, a tool and a view, which the
 * tests then vary.
 */
#include <gtest/gtest.h>

#include "editor/GridOverlay.h"
#include "support/Editing.h"
#include "ui/ScalerUI.h"
#include "world/GridOperations.h"

namespace kv {
namespace {

class GridOverlayTest : public testing::Test, protected Editing {
protected:
    GridOverlayTest() {
        ViewFrom(0, 55, 20);
        GridOverlay::SetActive(true);
        brush.size = 1;
        brush.actionState = BrushAction::Raise;
    }

    [[nodiscard]] static int Edits() { return Actions().UndoCount(); }

    GridOverlay& brush = *GridOverlay::Instance();
};

TEST_F(GridOverlayTest, AStrokeEditsAtOnceAndThenEachTimeThePointerHasMovedAQuarterInch) {
    // The distance follows the screen's density within bounds: 96 dots per inch give 24 pixels,
    // and the bounds keep it between 20 and 120.
    const float spacing = Clamp(ScalerUI::Dpi(), 80, 480) / 4;
    const Vec2 start = OnScreen({15, kStudTips, 15});
    mouse.Press(start);
    EXPECT_EQ(Edits(), 1);
    mouse.MoveTo(start + Vec2(spacing - 2, 0), 3);
    RunFrames(5);
    EXPECT_EQ(Edits(), 1);
    mouse.MoveTo(start + Vec2(spacing + 2, 0));
    EXPECT_EQ(Edits(), 2);
    // The distance counts from the last edit, not from the press, so a move straight up from there
    // earns the third one.
    mouse.MoveTo(start + Vec2(spacing + 2, spacing + 4));
    EXPECT_EQ(Edits(), 3);
    mouse.Release();
}

TEST_F(GridOverlayTest, NoStrokeStartsOnASideFaceAlongAFlatRayOrWithoutATool) {
    TerrainManager& terrain = *TerrainManager::Instance();
    HeightMap map = Terrain::ExpandRoomList(terrain.GetUniqueRooms({15, 16}, 1));
    map[{15, 16}].height = 6;
    terrain.AutoGenerate(map);
    RunFrames(1);

    const auto strokes = [&](Vec3 world) {
        const int before = Edits();
        mouse.Press(OnScreen(world));
        RunFrames(2);
        mouse.Release();
        return Edits() > before;
    };
    // The raised cell's near face stands at z 15.5, so aiming just in front of it at height 1 hits
    // that face and not a top.
    EXPECT_FALSE(strokes({15, 1, 15.49f}));
    EXPECT_TRUE(strokes({10, kStudTips, 10}));
    ViewFrom(0, 28, 20);
    // From this low view, the ray to z 31 meets the ground at a flatter angle than the one to z
    // 22, which still counts.
    EXPECT_FALSE(strokes({8, kStudTips, 31}));
    EXPECT_TRUE(strokes({8, kStudTips, 22}));

    // Choosing a tool while the button is held starts the stroke there and then.
    brush.actionState = BrushAction::Default;
    mouse.Press(OnScreen({20, kStudTips, 10}));
    RunFrames(2);
    const int before = Edits();
    brush.actionState = BrushAction::Raise;
    RunFrames(1);
    EXPECT_EQ(Edits(), before + 1);
    mouse.Release();
}

}  // namespace
}  // namespace kv
