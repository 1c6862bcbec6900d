/*
 * Checks the recorded edits of the build scene: their byte layout, how they undo, redo and merge,
 * and what they refuse to do. Edits are pushed through the same static calls in each test and land
 * in the history of the scene's action manager. Some wait there until a flush, so TopRecord()
 * flushes before it reads the last entry. Two counts are compared: undo.size() includes
 * selections, while UndoCount() gives the steps that a player would undo.
 */
#include <gtest/gtest.h>

#include "history/SaveLoadGame.h"
#include "history/SceneFile.h"
#include "history/SceneState.h"
#include "history/actions/ConnectActions.h"
#include "history/actions/DeleteAction.h"
#include "history/actions/LookActions.h"
#include "history/actions/PositionAction.h"
#include "history/actions/SelectAction.h"
#include "history/actions/SpawnPiece.h"
#include "history/actions/TerrainActions.h"
#include "model/ByteConvert.h"
#include "model/GameManager.h"
#include "model/InputLock.h"
#include "model/ResourcesManager.h"
#include "model/UniqueIds.h"
#include "platform/core/Log.h"
#include "support/BuildScene.h"
#include "support/Hex.h"
#include "support/Near.h"
#include "world/RoomObject.h"
#include "world/TerrainManager.h"

namespace kv::Replay {
namespace {

constexpr float kY = BuildScene::kRestingBrick;

// Gives null for bytes that run out and for bytes left over, so a record with a wrong length can't
// pass as a valid one.
std::unique_ptr<BaseAction> FromHex(const std::string& hex) {
    const Bytes bytes = Hex(hex);
    ByteReader reader(bytes);
    auto action = BaseAction::LoadFromBytes(reader);
    return reader.Failed() || !reader.Rest().empty() ? nullptr : std::move(action);
}

Bytes RecordOf(const BaseAction& action) {
    ByteWriter writer;
    action.Write(writer);
    return writer.Take();
}

class Actions : public testing::Test {
protected:
    // Needs at least one edit in the history, as back() on an empty list is undefined.
    static Bytes TopRecord() {
        History().Flush();
        return RecordOf(*History().undo.back());
    }
    static ActionHistory& History() { return Manager().History(); }
    static ActionManager& Manager() { return BuildScene::Actions(); }
    static int HeightAt(iVector2 cell) { return GameManager::terrain()->GetRoomAt(cell)->raw().height; }
    template <class Action, class... Args>
    static bool Dab(iVector2 cell, int size, Args... value) {
        // The values after the size differ by action: raising takes none, flattening a height. The
        // result tells whether the brush changed anything.
        return TerrainAction::Push(std::make_unique<Action>(cell, size, value...));
    }

    BuildScene game;
};

TEST_F(Actions, RecordsMatchTheirLayouts) {
    // The spawn position below, 5.5, 2 and 10.5, as little-endian floats; the rotation after it is
    // the identity.
    const std::string pose = "0000b040 00000040 00002841";
    const std::string upright = "00000000 00000000 00000000 0000803f";
    PieceObject& brick = BuildScene::Spawn({5.5f, 2, 10.5f});
    Bytes spawn = ByteConvert::GetBytes(brick.GetPiece());
    spawn.insert(spawn.begin(), {1, 0});
    EXPECT_EQ(TopRecord(), spawn);

    PositionAction::Push();
    EXPECT_EQ(TopRecord(), Hex("05 01000000" + pose + "01000000" + upright));
    RotateAction::Push();
    // A rotation that is not marked as changed leaves no step, as a later test shows.
    RotateAction::MarkChanged();
    EXPECT_EQ(TopRecord(), Hex("0a" + pose + upright));
    SetColorAction::Push(26, 1);
    EXPECT_EQ(TopRecord(), Hex("0b 1a 01"));
    // 513 is 2 * 256 + 1, so it is stored as the bytes 1 and 2, low byte first.
    DecalApply::Push(513);
    EXPECT_EQ(TopRecord(), (Bytes{18, 1, 2, brick.decalZ(), brick.decalY()}));
    SkyboxActon::Push(3);
    EXPECT_EQ(TopRecord(), Hex("13 03"));
    PieceObject& clone = *ResourcesManager::SpawnPiece(brick.Clone());
    DuplicateAction::Push(clone);
    EXPECT_EQ(TopRecord(), Hex("03" + pose));
    // The record holds the count and then the ids in the order given: 2 for the clone, 1 for the
    // brick.
    DeleteAction::Push({&clone, &brick});
    EXPECT_EQ(TopRecord(), Hex("0c 02000000 02000000 01000000"));

    Dab<RaiseAction>({20, 1}, 3);
    EXPECT_EQ(TopRecord(), Hex("0e 14000000 01000000 03"));
    Dab<LowerAction>({20, 1}, 1);
    EXPECT_EQ(TopRecord(), Hex("0f 14000000 01000000 01"));
    Dab<FlattenAction>({20, 1}, 5, 4);
    EXPECT_EQ(TopRecord(), Hex("0d 14000000 01000000 05 04"));
    Dab<ColoringAction>({20, 1}, 7, 9);
    EXPECT_EQ(TopRecord(), Hex("10 14000000 01000000 07 09"));
    Dab<KnobAction>({20, 1}, 1, 12);
    EXPECT_EQ(TopRecord(), Hex("11 14000000 01000000 01 0c"));

    PieceObject& onTile = BuildScene::Spawn({3.5f, kY, 20.5f});
    SelectAction::Push(nullptr);
    EXPECT_EQ(TopRecord(), Hex("04 00000000"));
    BuildScene::Connect(onTile);
    EXPECT_EQ(TopRecord(), Hex("06 01000000 01 0000 1000"));
    DisconnectPM::PushFromGround();
    EXPECT_EQ(TopRecord(), Hex("07 01"));

    const PieceObject& axle = BuildScene::Spawn({20, 5, 20}, "Wheels/Axle 4x0.65x2");
    PieceObject& wheel = BuildScene::Spawn({22.5f, 5, 20}, "Wheels/Wheel 1x2x2");
    const ConnectionNodeDefine pin = wheel.FindConnectMaybe().pins.at(0);
    ConnectMM::Push(pin);
    EXPECT_EQ(wheel.parent(), axle.parent());
    EXPECT_EQ(TopRecord(),
              (Bytes{8, 5, 0, 0, 0, 4, 0, 0, 0, pin.nodeA->face().id(), pin.nodeB->face().id(), 0, 0, 0, 0}));

    for (const char* code : {"00", "02", "14", "c8"}) EXPECT_EQ(FromHex(code), nullptr);
}

TEST_F(Actions, RecordsThatDoNotFitAreSkippedBothWays) {
    BuildScene::Spawn({5.5f, kY, 5.5f});
    const SceneState before = SceneState::Now();
    const std::string origin = "00000000 00000000 00000000";
    const std::string upright = "00000000 00000000 00000000 0000803f";
    // The spawn of the brick that still stands, so playing it again meets an id in use.
    Bytes spawnOfATakenId = TopRecord();
    ByteReader reader(spawnOfATakenId);

    std::vector<std::unique_ptr<BaseAction>> misfits;
    misfits.push_back(BaseAction::LoadFromBytes(reader));
    // These follow a valid layout but don't fit a scene with one brick. The one that starts with
    // 0c 02, for example, deletes brick 1, which exists, and brick 9, which does not; brick 1 must
    // then stay as well.
    const std::vector<std::string> records{
        "05 02000000" + origin + origin + "02000000" + upright + upright,
        "05 01000000" + origin + "00000000",
        "0a" + origin + origin + "00000000",
        "03 0000007f 00000000 00000000",
        "06 01000000 01 ff7f 0000",
        "06 01000000 00 01000000",
        "07 00",
        "07 01",
        "08 01000000 09000000 00 00 0000 0000",
        "08 01000000 ffffffff 63 00 0000 0000",
        "09 01000000 ffffffff 01 00 0000 ff7f",
        "0c 02000000 01000000 09000000",
        "0c 00000000",
        "0e 00000080 00000000 03",
        "0e 14000000 14000000 ff",
        "0d 14000000 14000000 03 00",
    };
    for (const std::string& hex : records) {
        // Each must be readable, so that the refusal is proved to come from Execute() and not from
        // the reader.
        ASSERT_NE(misfits.emplace_back(FromHex(hex)), nullptr) << hex;
    }
    for (const auto& action : misfits) {
        // A fresh capture for each action, so that the message of an earlier one can't satisfy the
        // check.
        const LogCapture log;
        for (const bool undo : {false, true}) {
            action->Execute(undo);
            EXPECT_EQ(SceneState::Now().DifferenceFrom(before), "") << testing::PrintToString(RecordOf(*action));
        }
        EXPECT_TRUE(log.Contains("Skipped")) << testing::PrintToString(RecordOf(*action));
    }
}

TEST_F(Actions, SelectionsCollapseAndLeaveWhatCanBeRedone) {
    PieceObject& a = BuildScene::Spawn({5.5f, kY, 5.5f});
    PieceObject& b = BuildScene::Spawn({15.5f, kY, 5.5f});
    SetColorAction::Push(4);
    Manager().Undo();
    SelectAction::Push(nullptr);
    SelectAction::Push(&a);
    EXPECT_FALSE(Dab<LowerAction>({20, 20}, 1));
    // Two spawns and one selection: the two selections in a row have become one, and the refused
    // brush adds nothing. The selection is missing from UndoCount(), hence 2.
    EXPECT_EQ(History().undo.size(), 3U);
    EXPECT_EQ(Manager().UndoCount(), 2);

    // Neither the selections nor the refused brush has dropped the undone colour. It returns to b,
    // on which it was made, although a was selected last.
    Manager().Redo();
    EXPECT_EQ(a.ColorId(), 0);
    EXPECT_EQ(b.ColorId(), 4);
    SelectAction::Push(&a);
    SelectAction::Push(&b);
    EXPECT_EQ(History().undo.size(), 3U);
}

TEST_F(Actions, AnUndoneBrickWaitsHiddenUntilANewEditDestroysIt) {
    const Handle<PieceObject> brick = BuildScene::Spawn({5.5f, kY, 5.5f});
    InputLock::Lock(1);
    // Has no effect while input is locked, so the brick stays visible.
    Manager().Undo();
    EXPECT_TRUE(brick->Object().IsActive());
    InputLock::Release();
    Manager().Undo();
    // Hidden but not destroyed, because a redo has to bring the same brick back.
    EXPECT_FALSE(brick->Object().IsActive());
    // The id is 2 because the hidden brick still holds 1 when the new one is made. The new edit
    // then ends the redo list and destroys the hidden brick.
    EXPECT_EQ(BuildScene::Spawn({5.5f, kY, 5.5f}).IndexUnique(), 2);
    EXPECT_FALSE(brick);
    EXPECT_EQ(Manager().RedoCount(), 0);
}

TEST_F(Actions, OnlyTheFirstFailedDragOfANewBrickDestroysIt) {
    const Handle<PieceObject> kept = BuildScene::Spawn({5.5f, kY, 5.5f});
    // Two drags of 4 each. The cancel takes back the second, so the brick ends at 5.5 + 4 = 9.5.
    // The first drag belongs to the step of the spawn, which leaves one step.
    for (int drag = 0; drag < 2; ++drag) PositionAction::Push().front()->AddForce({4, 0, 0});
    EXPECT_TRUE(PositionAction::Cancel());
    EXPECT_TRUE(Near(kept->position(), {9.5f, kY, 5.5f}));
    EXPECT_EQ(Manager().UndoCount(), 1);

    const Handle<PieceObject> dropped = BuildScene::Spawn({5.5f, kY, 15.5f});
    PositionAction::Push();
    // False means that the brick was not kept: its first drag failed, so its spawn goes too and
    // the earlier brick is selected again.
    EXPECT_FALSE(PositionAction::Cancel());
    EXPECT_FALSE(dropped);
    EXPECT_EQ(GameManager::SelectedPiece(), kept);
    EXPECT_EQ(Manager().UndoCount(), 1);
}

TEST_F(Actions, EditsThatChangeNothingOrCancelOutLeaveNoStep) {
    PieceObject& brick = BuildScene::Spawn({5.5f, kY, 5.5f});
    SetColorAction::Push(4);
    SetColorAction::Push(4);
    RotateAction::Push();
    BuildScene::Connect(brick);
    DisconnectPM::Push();
    // The spawn and one colour. The same colour again, the unmarked rotation, and the connection
    // undone at once add no step.
    EXPECT_EQ(Manager().UndoCount(), 2);
    EXPECT_EQ(brick.parent(), nullptr);

    BuildScene::Connect(brick);
    DisconnectPM::PushFromGround();
    EXPECT_EQ(Manager().UndoCount(), 4);
    BuildScene::Connect(brick);
    // Connecting again cancels the disconnection before it, so the count falls from 4 to 3 and the
    // brick is fixed again.
    EXPECT_EQ(Manager().UndoCount(), 3);
    EXPECT_TRUE(brick.isGroundLocked());
}

TEST_F(Actions, TheBrushStopsAtBricksAndAtItsLimits) {
    PieceObject& brick = BuildScene::Spawn({5.5f, kY, 5.5f});
    // A loose brick blocks raising the cell under it but not colouring it. With size 3 the cells
    // around it rise to 2 while its own stays at 1.
    EXPECT_FALSE(Dab<RaiseAction>({5, 5}, 1));
    EXPECT_TRUE(Dab<ColoringAction>({5, 5}, 1, 3));
    EXPECT_TRUE(Dab<RaiseAction>({5, 5}, 3));
    EXPECT_EQ(HeightAt({5, 5}), 1);
    EXPECT_EQ(HeightAt({5, 4}), 2);

    BuildScene::Connect(brick);
    // Once the brick is connected, colouring under it is refused as well.
    EXPECT_FALSE(Dab<ColoringAction>({5, 5}, 1, 4));
    EXPECT_TRUE(Dab<FlattenAction>({25, 25}, 1, 255));
    EXPECT_FALSE(Dab<RaiseAction>({25, 25}, 1));
    // Height 0 is asked for, but the lowest that a cell can get is 1.
    EXPECT_TRUE(Dab<FlattenAction>({25, 25}, 1, 0));
    EXPECT_EQ(HeightAt({25, 25}), 1);
}

TEST_F(Actions, ScoresCountTerrainEditsAndConnectionsOnce) {
    BuildScene::Connect(BuildScene::Spawn({5.5f, kY, 5.5f}));
    DisconnectPM::PushFromGround();
    Dab<RaiseAction>({20, 20}, 1);
    BuildScene::Save(1);
    Dab<RaiseAction>({20, 20}, 1);
    BuildScene::Save(1);
    BuildScene::Save(1);
    ASSERT_TRUE(game.Load(1));
    // One raise before the first save and one before the second make 2; the third save must not
    // count them again. The connection still counts although it was undone before saving.
    EXPECT_EQ(GameManager::scoreTerrain(), 2);
    EXPECT_EQ(GameManager::scoreConnect(), 1);
}

TEST_F(Actions, TheCameraBoxOfASelectionIsAWindowOnALargeModel) {
    PieceNetwork longModel{
        0, {BuildScene::Record(BuildScene::kBrick, {0, 5, 0}), BuildScene::Record(BuildScene::kBrick, {100, 5, 0})}};
    ResourcesManager::SpawnNetwork(longModel);
    // The model runs from -2 to about 102, but the box stops at 18, a window of 20 units by the
    // selected brick.
    const Bounds box = FromHex("04 01000000")->GetBounds().value();
    EXPECT_NEAR(box.Min().x, -2, 0.02f);
    EXPECT_NEAR(box.Max().x, 18, 0.02f);
    // Id 0 selects nothing, so there is no box for the camera.
    EXPECT_FALSE(FromHex("04 00000000")->GetBounds());
}

}  // namespace
}  // namespace kv::Replay
