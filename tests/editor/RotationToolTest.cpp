/*
 * Checks that the rotate panel opens for a loose brick, stays shut for one that is connected to
 * the ground, and turns the career car by a quarter when its green button is tapped.
 */
#include <gtest/gtest.h>

#include "editor/RotatePanel2D.h"
#include "history/actions/SelectAction.h"
#include "model/GameManager.h"
#include "model/PieceNetworkObject.h"
#include "model/Tracker.h"
#include "support/BuildScene.h"
#include "support/Pointer.h"
#include "ui/hud/UIManager.h"

namespace kv {
namespace {

class RotationTool : public testing::Test {
protected:
    // The brick is selected first because the panel works on the selection. An opened panel is
    // closed again, so that the toggle of the next call starts from a shut one.
    static bool Opens(PieceObject& brick) {
        Replay::SelectAction::Push(&brick);
        RotatePanel2D& panel = *GameManager::UI()->RotatePanel();
        panel.ToogleShow();
        const bool opened = GameManager::UI()->HasAnyFlags(UIState::RotatePanel);
        if (opened) panel.ClosePanel();
        return opened;
    }

    BuildScene game;
    Pointer pointer{game};
};

TEST_F(RotationTool, ABrickFixedToTheGroundStaysShutButTheCareerCarTurns) {
    ASSERT_TRUE(game.Open());
    PieceObject& brick = BuildScene::Spawn({15.5f, BuildScene::kRestingBrick, 15.5f});
    EXPECT_TRUE(Opens(brick));
    ASSERT_TRUE(BuildScene::Connect(brick));
    EXPECT_FALSE(Opens(brick));

    ASSERT_TRUE(game.OpenUpgrade());
    PieceNetworkObject* car = nullptr;
    for (PieceNetworkObject* model : GameManager::Tracker()->networkObjects()) {
        if (model->isRacingCar()) car = model;
    }
    ASSERT_NE(car, nullptr);
    PieceObject& carBrick = *car->First();
    Replay::SelectAction::Push(&carBrick);
    GameManager::UI()->RotatePanel()->ToogleShow();
    ASSERT_TRUE(GameManager::UI()->HasAnyFlags(UIState::RotatePanel));
    const Quat before = car->Object().Rotation();
    game.RunFor(0.3);
    pointer.Tap("btnGreen");
    // One brick of the car is selected, but the rotation compared is that of the whole car's
    // object.
    EXPECT_NEAR(Angle(before, car->Object().Rotation()), 90, 0.1f);
}

}  // namespace
}  // namespace kv
