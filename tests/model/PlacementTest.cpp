/*
 * Drives bricks through a built scene and checks where they end up, which ids, layers and meshes
 * they carry, and what the tracker lists for a save. The fixture takes its scene helpers from
 * BuildScene and adds a way to put one loose brick on another. Spawning only places a brick; tests
 * that need a model call Connect afterwards. Selection, ids and the tracker are reached through
 * static calls, so the order of steps within a test matters.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "model/BuildArea.h"
#include "model/DataPieceObject.h"
#include "model/GameManager.h"
#include "model/ObjectPool.h"
#include "model/PieceNetworkObject.h"
#include "model/ResourcesManager.h"
#include "model/UniqueIds.h"
#include "platform/core/Log.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "support/BuildScene.h"
#include "support/Near.h"
#include "world/RoomObject.h"
#include "world/TerrainManager.h"

namespace kv {
namespace {

bool Has(const auto& list, const auto* item) {
    return std::ranges::find(list, item) != list.end();
}

/// Some vertex carries the palette code of that colour.
bool Shows(const Mesh& mesh, int colour) {
    // Colour 3, for instance, gives 13 / 255. The match is exact, so the mesh has to hold the very
    // same float.
    const float code = static_cast<float>(1 + 4 * colour) / 255;
    return std::ranges::any_of(mesh.Vertices(), [&](const Vertex& vertex) { return vertex.color.r == code; });
}

class PlacementTest : public testing::Test, protected BuildScene {
protected:
    static constexpr float kBrickHeight = 1.2f;
    // That is 1.2 + 0.25 = 1.45: the upper brick stands on the stud tips, not yet pressed down
    // over them.
    static constexpr float kOnStudTips = kBrickHeight + 0.25f;  ///< From one loose brick's origin to the next.

    // Leaves the new brick loose. A shift sideways still rests it on the lower one as long as the
    // two overlap seen from above.
    static PieceObject& Stacked(PieceObject& under, Vec3 shift = kZero) {
        return Spawn(under.position() + Vec3(0, kOnStudTips, 0) + shift);
    }
};

TEST_F(PlacementTest, AMoveEndsAtTheEdgeOfTheBuildAreaAndATurnRisesClearAndSnapsToQuarterTurns) {
    PieceObject& brick = Spawn({15, kRestingBrick, 15.5f});
    // The first move stops 2 short of the edge. Of the next 5 along x only those 2 are left to go,
    // while the 1 along z is carried out whole, from 15.5 to 16.5.
    const float roomToTheEdge = BuildArea::MaxPosition().x - brick.boundsAABB().Max().x;
    brick.AddForce({roomToTheEdge - 2, 0, 0});
    brick.AddForce({5, 0, 1});
    EXPECT_NEAR(brick.boundsAABB().Max().x, BuildArea::MaxPosition().x, 1e-4f);
    EXPECT_NEAR(brick.position().z, 16.5f, 1e-4f);

    // A turn 0.003 degrees off a quarter is left alone, one 0.02 off is snapped. Halfway cases go
    // to the even quarter: 45 is half a quarter and becomes 0, 135 is one and a half and becomes
    // 180.
    const struct {
        float turn, yaw;
        bool snapped;
    } turns[] = {{90.003f, 90.003f, false}, {90.02f, 90, true}, {45, 0, true}, {135, 180, true}};
    float x = 4;
    for (const auto& [turn, yaw, snapped] : turns) {
        // The step is added before the spawn, so the bricks stand at x = 10, 16, 22 and 28, clear
        // of each other; a neighbour in the way would lift the turned brick and fail the height
        // check.
        PieceObject& turned = Spawn({x += 6, kRestingBrick, 8.5f});
        // A new capture for each turn keeps the message of an earlier snap from counting for this
        // one.
        const LogCapture each;
        turned.Rotate(kUp, turn);
        EXPECT_NEAR(EulerAngles(turned.rotation()).y, yaw, 1e-3f) << turn;
        EXPECT_EQ(each.Contains("Fixed Euler"), snapped) << turn;
        EXPECT_NEAR(turned.position().y, kRestingBrick, 1e-4f) << turn;
    }
    ASSERT_TRUE(DataPieceObject::GetRotation(brick.fullname()));

    // A quarter turn into its neighbour lifts it by whole steps to the first height where it is clear.
    PieceObject& standing = Spawn({20, kRestingBrick, 20.5f});
    PieceObject& turned = Spawn({20, kRestingBrick, 22.5f});
    turned.Rotate(kUp, 90);
    const float rise = turned.position().y - kRestingBrick;
    EXPECT_GT(rise, 0);
    // std::remainder measures to the nearest multiple, so a rise a hair under a whole step gives a
    // tiny negative number, where fmod would give almost 0.25.
    EXPECT_NEAR(std::remainder(rise, 0.25f), 0, 1e-4f) << rise;
    EXPECT_FALSE(turned.OverlapBox2_Parent());
    // One step lower must overlap again, which proves that the turn stopped at the first clear
    // height and not at a later one.
    turned.AddForce({0, -0.25f, 0});
    EXPECT_TRUE(turned.OverlapBox2_Parent());
    EXPECT_EQ(standing.position().y, kRestingBrick);
}

TEST_F(PlacementTest, WhatRestsOnABrickIsFoundThroughEveryLayerAboveIt) {
    PieceObject& bottom = Spawn({10, kRestingBrick, 10.5f});
    PieceObject& middle = Stacked(bottom);
    // Reaches the bottom brick only through the middle one, and sits 1 to the side of it.
    PieceObject& top = Stacked(middle, {1, 0, 0});
    PieceObject& beside = Spawn({14, kRestingBrick, 10.5f});
    Replay::QList<PieceObject> found;
    bottom.GetTopGrounded(found);
    // The order counts too: the nearer layer comes first.
    EXPECT_EQ(found.ToArray(), (Bricks{&middle, &top}));
    EXPECT_FALSE(found.ContainsReference(beside));
}

TEST_F(PlacementTest, APushMovesWhatItMeetsAndOnUnlessItMeetsTheAvoidedModel) {
    PieceObject& base = Spawn({13, kRestingBrick, 20.5f});
    PieceObject& onBase = Stacked(base);
    // Joins the two bricks into one model; without this base.parent() would be null and there
    // would be nothing to avoid.
    ASSERT_TRUE(Connect(onBase));
    PieceObject& behind = Spawn({6, kRestingBrick, 20.5f});
    PieceObject& pusher = Spawn({9.5f, kRestingBrick, 20.5f});
    PieceObject& beyond = Spawn({16.5f, kRestingBrick, 20.5f});
    const PieceNetworkObject* model = base.parent();
    ASSERT_NE(model, nullptr);
    const Bricks bricks{&behind, &pusher, &base, &onBase, &beyond};
    std::vector<Vec3> before;
    // Positions are copied before the first push, because both rounds compare against them.
    for (const PieceObject* brick : bricks) before.push_back(brick->position());

    // The pusher has a loose brick on one side and the model on the other. Meeting the avoided
    // model calls off the whole push, so even the loose brick behind stays, and no brick is left
    // on another layer.
    pusher.Push(kRight, model);
    for (std::size_t i = 0; i < bricks.size(); ++i) {
        EXPECT_EQ(bricks[i]->position(), before[i]) << i;
        EXPECT_EQ(bricks[i]->layer(), Layer::Brick) << i;
    }

    // Both neighbours move, and what the model then runs into moves after it.
    pusher.Push(kRight, nullptr);
    for (std::size_t i = 0; i < bricks.size(); ++i) {
        // The pusher itself stays where it is; the other four bricks each move by one kRight,
        // including the one that only the model touches.
        EXPECT_TRUE(Near(bricks[i]->position(), before[i] + (bricks[i] == &pusher ? kZero : kRight))) << i;
        EXPECT_EQ(bricks[i]->layer(), Layer::Brick) << i;
    }
}

TEST_F(PlacementTest, IdsAreNeverRenumberedOrGivenTwice) {
    // Numbering starts at 10, so the first two spawns take 10 and 11.
    UniqueIds::NewScene(10);
    PieceObject& first = Spawn({5, kRestingBrick, 5.5f});
    PieceObject& second = Spawn({10, kRestingBrick, 5.5f});
    EXPECT_EQ(first.IndexUnique(), 10);
    EXPECT_EQ(second.IndexUnique(), 11);
    PieceObject& saved = *ResourcesManager::SpawnPiece({.id = 25, .folder = "Bricks", .name = "Brick 4x1.45x2"});
    EXPECT_EQ(saved.IndexUnique(), 25);
    // A record with id 25 moves the counter past it, and 12 to 24 are skipped. Asking does not use
    // a number up: the later calls return 26 again, until a brick takes it.
    EXPECT_EQ(UniqueIds::NewUniqueId(), 26);

    // The record still says 25, but the temporary brick gets 0. Otherwise it would displace the
    // saved brick in the lookup.
    const PieceObject& drawn = *ResourcesManager::SpawnPiece_Temp(saved.GetPiece());
    EXPECT_EQ(drawn.IndexUnique(), 0);
    EXPECT_EQ(UniqueIds::Find(25), &saved);
    EXPECT_EQ(UniqueIds::NewUniqueId(), 26);
    EXPECT_FALSE(Has(GameManager::Tracker()->pieceObjects(), &drawn));

    first.Destroy_Complete();
    RunFrames(1);
    EXPECT_EQ(UniqueIds::Find(10), nullptr);
    EXPECT_EQ(UniqueIds::Find(11), &second);
    // Freeing id 10 must not bring it back: the counter only looks ahead.
    EXPECT_EQ(UniqueIds::NewUniqueId(), 26);
}

TEST_F(PlacementTest, ABrickKnowsItsRecordLayerAndPrice) {
    PieceObject& brick = Spawn({5, kRestingBrick, 5.5f});
    brick.Accel = 10;
    brick.Boost = 20;
    brick.Energy = 30;
    brick.isCarBase = true;
    EXPECT_EQ(brick.price(), 32);
    EXPECT_EQ(brick.Clone().type, BitTypePiece::IsCarBase);
    // A clone's record carries id 0 and so gets an id of its own when spawned, whereas GetPiece
    // keeps the id of this brick.
    EXPECT_EQ(brick.Clone().id, 0);
    EXPECT_EQ(brick.GetPiece().id, brick.IndexUnique());

    PieceObject& tile = *GameManager::terrain()->GetRoomAt({3, 3});
    // Asked for the other's resting layer, a tile stays on Terrain and a brick on Brick. Dragged
    // and Pushed are taken as asked by both.
    const struct {
        PieceObject* object;
        int asked, given;
    } layers[] = {{&tile, Layer::Brick, Layer::Terrain},
                  {&brick, Layer::Terrain, Layer::Brick},
                  {&brick, Layer::Dragged, Layer::Dragged},
                  {&tile, Layer::Pushed, Layer::Pushed}};
    for (const auto& [object, asked, given] : layers) {
        object->SetLayer(asked);
        EXPECT_EQ(object->layer(), given) << asked;
    }
    tile.SetLayer(Layer::Terrain);
}

TEST_F(PlacementTest, SelectingRemembersTheLastOtherBrickAndPutsADraggedOneBack) {
    PieceObject& a = Spawn({5, kRestingBrick, 5.5f});
    PieceObject& b = Spawn({10, kRestingBrick, 5.5f});
    GameManager::SelectPiece(&a);
    GameManager::SelectPiece(&b);
    // Selecting the same brick again must not make it its own predecessor, so the last one is
    // still a.
    GameManager::SelectPiece(&b);
    EXPECT_EQ(GameManager::LastSelectedPiece(), &a);
    b.SetLayer(Layer::Dragged);
    // Clearing the selection does two things: it takes b off the Dragged layer and records it as
    // the last selected brick.
    GameManager::SelectPiece(nullptr);
    EXPECT_EQ(b.layer(), Layer::Brick);
    EXPECT_EQ(GameManager::SelectedPiece(), nullptr);
    EXPECT_EQ(GameManager::LastSelectedPiece(), &b);
}

TEST_F(PlacementTest, TheTrackerKeepsOnlyWhatASaveMustWrite) {
    Tracker& tracker = *GameManager::Tracker();
    PieceObject& kept = Spawn({5, kRestingBrick, 5.5f});
    PieceObject& deleted = Spawn({10, kRestingBrick, 5.5f});
    PieceObject& base = Spawn({15, kRestingBrick, 5.5f});
    PieceObject& joined = Stacked(base);
    ASSERT_TRUE(Connect(joined));
    PieceObject& hiddenBase = Spawn({20, kRestingBrick, 5.5f});
    ASSERT_TRUE(Connect(Stacked(hiddenBase)));
    ASSERT_NE(hiddenBase.parent(), nullptr);
    deleted.Delete();
    // Deletes one brick of a joined pair, which is enough to drop the whole model from the list.
    // The object can still be read afterwards, as the parent() call at the end shows.
    hiddenBase.Delete();
    tracker.Validate();
    const Bricks loose = tracker.pieceObjects();
    EXPECT_TRUE(Has(loose, &kept));
    // The joined bricks are missing here for another reason than the deleted ones: they are listed
    // through their model.
    for (const PieceObject* gone : {&deleted, &base, &joined, &hiddenBase}) EXPECT_FALSE(Has(loose, gone));
    const std::vector<PieceNetworkObject*> models = tracker.networkObjects();
    EXPECT_TRUE(Has(models, base.parent()));
    EXPECT_FALSE(Has(models, hiddenBase.parent()));
}

TEST_F(PlacementTest, BricksOfOneTypeAndColourShareTheirLookAndStudsHideOnlyUnderWhatIsNotGlass) {
    PieceObject& a = Spawn({5, kRestingBrick, 5.5f});
    PieceObject& b = Spawn({10, kRestingBrick, 5.5f});
    a.SetColor(ColorInfo::kGreen);
    b.SetColor(ColorInfo::kGreen);
    // Holding the green mesh lets the checks below show that recolouring b gives it another mesh
    // and leaves the shared one, still worn by a, as it was.
    const std::shared_ptr<Mesh> green = a.meshRenderer().mesh;
    EXPECT_EQ(b.meshRenderer().mesh, green);
    EXPECT_TRUE(Shows(*green, ColorInfo::kGreen));
    b.SetColor(ColorInfo::kGlass);
    EXPECT_EQ(a.meshRenderer().mesh, green);
    EXPECT_TRUE(Shows(*b.meshRenderer().mesh, ColorInfo::kGlass));
    EXPECT_FALSE(Shows(*b.meshRenderer().mesh, ColorInfo::kGreen));
    EXPECT_EQ(b.meshRenderer().materials[0]->shader, ShaderInclude::instance()->GetShader(ShaderEnum::Diamonds));
    EXPECT_EQ(a.meshRenderer().materials[0]->shader, ShaderInclude::instance()->GetShader(ShaderEnum::Default));

    PieceObject& base = Spawn({20, kRestingBrick, 20.5f});
    PieceObject& cover = Stacked(base);
    ASSERT_TRUE(Connect(cover));
    EXPECT_TRUE(base.isLOD());
    EXPECT_FALSE(cover.isLOD());
    // Only the colour of the upper brick changes, yet the brick below has to go back to its full
    // mesh, with as many vertices as baseMesh().
    cover.SetColor(ColorInfo::kGlass);
    EXPECT_FALSE(base.isLOD());
    EXPECT_EQ(base.meshRenderer().mesh->VertexCount(), base.baseMesh()->VertexCount());
}

}  // namespace
}  // namespace kv
