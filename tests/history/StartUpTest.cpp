/*
 * Tests how a level with many bricks starts and how the workshop keeps a car. The first test
 * counts the bricks frame by frame while the models appear. The others open the workshop, change
 * the car or its file, save, and look at what is left on disk or after opening it again.
 */
#include <gtest/gtest.h>

#include <set>

#include "history/SaveLoadGame.h"
#include "history/actions/SpawnPiece.h"
#include "model/LibraryBrick.h"
#include "model/PieceNetworkObject.h"
#include "model/ResourcesManager.h"
#include "model/SavedCar.h"
#include "model/UniqueIds.h"
#include "support/BuildScene.h"
#include "support/FullDisk.h"
#include "support/Near.h"
#include "world/TerrainManager.h"

namespace kv {
namespace {

TEST(StartUp, SpreadsModelsOverFramesWithAGrowingBudget) {
    BuildScene game;
    BinaryLocalScene level{.scenename = "many"};
    level.networkList.assign(4, {0, std::vector(600, BuildScene::Record(BuildScene::kBrick, {5, 5, 5}))});
    BuildScene::PutLevel(level);

    SaveLoadGame::StartNewGame("many");
    std::set<std::size_t> counts;
    for (int frame = 0; frame < 60; ++frame) {
        game.RunFrames(1);
        counts.insert(UniqueIds::All().size());
    }
    // Models arrive whole: first one of 600 bricks, then two together, then the last, which gives
    // 600, 1800 and 2400. The set keeps each count once, so it shows the steps but not how many
    // frames lie between them.
    EXPECT_EQ(counts, (std::set<std::size_t>{0, 600, 1800, 2400}));
    EXPECT_EQ(TerrainManager::Instance()->xCount(), TerrainManager::Instance()->mapInfo.row);
}

class Workshop : public testing::Test {
protected:
    // Relies on brick 1 being part of the car, so the workshop must be open before the call.
    static PieceNetworkObject& Car() { return *UniqueIds::Find(1)->parent(); }

    /// Takes a brick out of the inventory and leaves it lying about.
    static Handle<PieceObject> LayOutABrick() {
        // The inventory needs the brick first, because spawning takes it out again.
        LibraryBrick::AddToLib(BuildScene::Record(BuildScene::kBrick, kZero));
        return BuildScene::Spawn({3.5f, BuildScene::kRestingBrick, 3.5f});
    }

    BuildScene game;
};

TEST_F(Workshop, StandsTheCarOnItsSpotAndSavesItWithTheInventory) {
    ASSERT_TRUE(game.OpenUpgrade());
    const Bounds bounds = Car().worldBounds();
    // The car is centred in x and z, but in y it is its lowest point that counts.
    EXPECT_TRUE(Near({bounds.center.x, bounds.Min().y, bounds.center.z}, {15.5f, 1.4f, 15.5f}, 1e-3f));
    Car().First()->SetColor(7);
    const Handle<PieceObject> spare = LayOutABrick();
    {
        const FullDisk disk(100);
        EXPECT_FALSE(SaveLoadGame::SaveCar("acar2"));
    }
    // A failed save must not put the loose brick back into the inventory, or it would exist twice.
    EXPECT_TRUE(spare->Object().IsActive());
    EXPECT_TRUE(LibraryBrick::Pieces().empty());

    EXPECT_TRUE(SaveLoadGame::SaveCar("acar2"));
    game.Restart();
    ASSERT_TRUE(game.OpenUpgrade());
    EXPECT_EQ(Car().First()->ColorId(), 7);
    // The successful save has put the loose brick back, and it is still there after a restart.
    EXPECT_EQ(LibraryBrick::Pieces().size(), 1U);
}

TEST_F(Workshop, RescuesACarFileOfWhichABrickCannotBeMade) {
    const LogCapture log;
    PieceNetwork car = ResourcesManager::LoadPreCarPieceNetwork("acar2").value();
    // One brick gets a name that cannot be made, so the car must load with exactly one brick less.
    car.pieces.back().name = "Unknown";
    SavedCar::Save("acar2", car);
    const std::optional<Bytes> file = Files::Read(SavedCar::Path("acar2"));
    ASSERT_TRUE(game.OpenUpgrade());
    EXPECT_EQ(Car().pieceList().size(), car.pieces.size() - 1);
    // Saving replaces the file with the smaller car, so the file with all its bricks has to be set
    // aside first.
    SaveLoadGame::SaveCar("acar2");
    EXPECT_EQ(Files::Read(Files::DamagedPath(SavedCar::Path("acar2"))), file);
}

}  // namespace
}  // namespace kv
