/*
 * Tests how a terrain grid is built from a text, edited, joined to bricks, merged into shared
 * meshes and ringed with walls. Apart from the tile set's own test, each one turns a ground text
 * into a list of tiles, hands it to a fresh terrain and checks tiles, rays, meshes or object
 * counts. Cells are centred on whole coordinates, so a grid of 48 cells reaches from -0.5 to 47.5.
 * The fixture's engine holds the scene, and a test that restarts it also starts new ids and makes
 * a new terrain.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "bake/TextLine.h"
#include "bake/terrain/Ground.h"
#include "model/PieceNetworkObject.h"
#include "model/ResourcesManager.h"
#include "model/UniqueIds.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/physics/Physics.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "support/Near.h"
#include "support/TestEngine.h"
#include "world/GridOperations.h"
#include "world/RoomObject.h"
#include "world/TileSet.h"
#include "world/WallEmpty.h"

namespace kv {
namespace {

constexpr float kBrickHalfHeight = 0.6f;

// The first statement gives the size and the base, and each later one paints over it. The text
// must hold at least one statement, because front() is read unchecked.
Terrain::RoomList Tiles(std::string_view groundText) {
    std::vector<bake::TextLine> lines = bake::TextLine::Split("test", groundText);
    bake::Ground ground = bake::Ground::Read(lines.front());
    for (std::size_t i = 1; i < lines.size(); ++i) EXPECT_TRUE(ground.Paint(lines[i]));
    return ground.Tiles();
}

struct TerrainTest : testing::Test {
    // The engine member is already built when this body runs.
    TerrainTest() { UniqueIds::NewScene(1); }

    static TerrainManager& NewTerrain() { return SceneObject::Create("hub").Add<TerrainManager>(); }

    /// A 4 x 2 brick with its underside at that height.
    static PieceObject& Brick(float x, float bottom, float z) {
        Piece record;
        record.folder = "Bricks";
        record.name = "Brick 4x1.45x2";
        // The position is the brick's middle, so half its height is added to bring the underside
        // to `bottom`.
        record.pos = {x, bottom + kBrickHalfHeight, z};
        record.rot = kNoRotation;
        return *ResourcesManager::SpawnPiece(record);
    }

    TestEngine engine;
};

TEST_F(TerrainTest, GeneratedTilesMatchTheirCellsAndStayInTheirBlock) {
    TerrainManager& terrain = NewTerrain();
    const Terrain::RoomList list = Tiles("50 33 2 grass studs; rect 20 3 25 5 4 red smooth; oval 9 20 6 6 glossy");
    ASSERT_TRUE(terrain.NewGrid(list));
    EXPECT_EQ(terrain.grid(), list);
    EXPECT_EQ(terrain.GetRoomAt({0, 0})->Size(), (iVector2{8, 8}));  // The oval keeps a larger one out.
    EXPECT_EQ(terrain.GetRoomAt({9, 20})->raw().node, Terrain::KnobM);
    EXPECT_EQ(terrain.GetRoomAt({50, 0}), nullptr);
    ForEachCell({0, 0}, {50, 33}, [&](iVector2 cell) {
        const RoomObject& tile = *terrain.GetRoomAt(cell);
        // The cells of "rect 20 3 25 5 4": x from 20 to 44 and y from 3 to 7, at height 4 instead
        // of 2.
        const bool raised = cell.x >= 20 && cell.x < 45 && cell.y >= 3 && cell.y < 8;
        EXPECT_EQ(tile.raw().height, raised ? 4 : 2);
        // Integer division gives the block of 32 cells. A tile that covered cells 31 and 32 would
        // fail here, since its first cell lies in block 0 and cell 32 in block 1.
        EXPECT_EQ(tile.firstGlobal().x / 32, cell.x / 32);
        EXPECT_EQ(tile.firstGlobal().y / 32, cell.y / 32);

        const float top = Terrain::TopOf(tile.raw().height) + (tile.raw().node == Terrain::Knob1 ? 0.25f : 0);
        EXPECT_NEAR(Physics::Raycast({{cell.x, 9, cell.y}, kDown}, 20)->point.y, top, 1e-4);
        EXPECT_NEAR(tile.boundsAABB().Max().y, top, 1e-4);
    });
}

TEST_F(TerrainTest, ANewTileRemovesEachTileItOverlapsWholeAndLikeTilesShareOneMesh) {
    TerrainManager& terrain = NewTerrain();
    terrain.NewGrid(Tiles("16 16 1 smooth"));
    // The new tile covers neither corner, yet both end up empty: the tile beneath is removed
    // whole, not trimmed.
    const RoomObject& small = terrain.CreateRoomObject({0, 3, 0, Terrain::Knob0, 3, 4});
    EXPECT_EQ(terrain.GetRoomAt({3, 4}), &small);
    EXPECT_EQ(terrain.GetRoomAt({0, 0}), nullptr);
    EXPECT_EQ(terrain.GetRoomAt({15, 15}), nullptr);

    // This one differs from `small` in its cell and its third value, and the next in its height,
    // which is part of the mesh. Neither may overlap `small`, which would be removed while the
    // reference to it is still used below.
    const RoomObject& painted = terrain.CreateRoomObject({0, 3, 7, Terrain::Knob0, 5, 5});
    const RoomObject& lower = terrain.CreateRoomObject({0, 2, 0, Terrain::Knob0, 6, 6});
    EXPECT_EQ(painted.baseMesh(), small.baseMesh());
    EXPECT_NE(lower.baseMesh(), small.baseMesh());
    EXPECT_NEAR(small.baseMesh()->LocalBounds().Max().y, Terrain::TopOf(3), 1e-4);
}

TEST_F(TerrainTest, OnlyALargeFamilyAlternates) {
    const auto cover = [](const TileSet& tiles) {
        HeightMap map({0, 0}, {4, 1}, {.height = 1});
        return tiles.Cover(map).size();
    };
    // A copy, so that the extra prefab does not reach the tile set that other tests get.
    TileSet tiles = TileSet::Get();
    EXPECT_EQ(cover(tiles), cover(tiles));
    tiles.roomPrefabs.push_back(tiles.roomPrefabs.back());
    EXPECT_GT(cover(tiles), 1);
}

TEST_F(TerrainTest, AFaultyTileListIsRefusedBeforeAnythingIsBuilt) {
    using List = Terrain::RoomList;
    // Each case pairs the words that the log must hold with one edit that spoils a good list.
    const std::pair<const char*, std::function<void(List&)>> cases[] = {
        {"unknown template", [](List& list) { list.rooms.back().id = 12; }},
        {"no height", [](List& list) { list.rooms.back().height = 0; }},
        {"outside", [](List& list) { ++list.rooms.back().gX; }},
        {"outside", [](List& list) { list.rooms.back().gY = -1; }},
        {"overlap",
         [](List& list) {
             list.rooms.push_back({0, 1, 0, 0, 3, 3});
         }},
        {"has no tile", [](List& list) { list.rooms.pop_back(); }},
        {"impossible size", [](List& list) { list.xCount = 2'000'000'000; }},
        {"impossible size", [](List& list) { list = {}; }},
    };
    TerrainManager& terrain = NewTerrain();
    for (const auto& [reason, damage] : cases) {
        // A fresh list for each case keeps the damage from adding up, while the terrain is the
        // same one throughout.
        List list = Tiles("32 32 1");
        damage(list);
        const LogCapture log;
        EXPECT_FALSE(terrain.NewGrid(list)) << reason;
        EXPECT_TRUE(log.Contains(reason)) << reason;
        // Only the hub is left, so no tile was made before the refusal.
        EXPECT_EQ(Scene::ObjectCount(), 1) << reason;
    }
}

TEST_F(TerrainTest, ABrickConnectsToStuddedTilesAtAnyHeightAndLoadsBackOntoThem) {
    for (const std::string ground : {"32 16 1 studs", "32 16 7 cobbles", "32 16 255 studs"}) {
        engine.Restart();
        UniqueIds::NewScene(1);
        TerrainManager& terrain = NewTerrain();
        const float top = Terrain::TopOf(terrain.NewGrid(Tiles(ground))->front()->raw().height);
        // x = 15.5 is the border between cells 15 and 16, so the brick spans two tiles. It starts
        // one stud height too high, and Excute has to lower it onto the tile's top.
        PieceObject& brick = Brick(15.5f, top + Terrain::kStudHeight, 4.5f);
        auto studs = brick.FindConnectMaybe().studs;
        ASSERT_TRUE(studs) << ground;
        studs->Excute();
        EXPECT_NEAR(brick.boundsAABB().Min().y, top, 1e-3) << ground;
        // The grid and the network are held by value, so they outlive the restart. The tiles are
        // then rebuilt first, because the network is spawned onto them.
        const Terrain::RoomList grid = terrain.grid();
        const PieceNetwork saved = brick.parent()->GetPieceNetwork();

        engine.Restart();
        UniqueIds::NewScene(1);
        const Rooms tiles = *NewTerrain().NewGrid(grid);
        PieceNetworkObject& model = *ResourcesManager::SpawnNetwork(saved, {tiles.begin(), tiles.end()});
        EXPECT_EQ(TerrainManager::Instance()->grid(), grid);
        EXPECT_EQ(model.GetPieceNetwork(), saved) << ground;
        EXPECT_EQ(tiles[0]->parent(), &model);
        EXPECT_EQ(tiles[1]->Connections().size(), 1);
    }
}

/// Makes its edit late in the frame, as the terrain brush does.
struct LateEditor : Component {
    void AfterUpdate() override {
        // The function is taken out before it is called, so an assigned edit runs once and not
        // again in later frames.
        if (edit) std::exchange(edit, nullptr)();
    }
    std::function<void()> edit;
};

TEST_F(TerrainTest, EveryTileIsDrawnOnceInItsOwnMaterialThroughEditsAndOverflow) {
    TerrainManager& terrain = NewTerrain();
    LateEditor& late = SceneObject::Create("brush").Add<LateEditor>();
    terrain.maxBatchVertices = 400;
    terrain.NewGrid(Tiles("40 20 2 studs; rect 3 0 4 20 glossy check 1"));
    terrain.StartBatching();
    RandomStream random(5);
    for (int edit = 0; edit < 30; ++edit) {
        const iVector2 center{random.Range(0, 40), random.Range(0, 20)};
        const auto node = edit % 2 == 0 ? Terrain::KnobM : Terrain::Knob2;
        const auto repaint = [&terrain, center, node] {
            // The map spans the whole of each tile that the square touches, not just the square.
            // Generating replaces tiles whole, so a smaller map would leave holes around the edit.
            HeightMap map = Terrain::ExpandRoomList(terrain.GetUniqueRooms(center, 7));
            for (const iVector2 cell : terrain.ConvertFrom(center, 7)) map[cell].node = node;
            terrain.AutoGenerate(map);
        };
        // Edits 0, 3, 6 and so on happen during the frame, after its updates, and the others
        // before it. Both nodes occur in either group.
        if (edit % 3 == 0) {
            late.edit = repaint;
        } else {
            repaint();
        }
        engine.RunFrames(1);

        // One balance for each material: a tile adds its vertices and a merged mesh, named "z",
        // subtracts its own. Zero means that nothing is missing or drawn twice.
        std::array<int, 2> undrawn{};
        for (SceneObject* object : Scene::Roots()) {
            const auto* renderer = object->Get<MeshRenderer>();
            if (renderer == nullptr || !object->IsActive()) continue;
            const int vertices = renderer->mesh->VertexCount();
            const bool isTile = object->name != "z";
            undrawn[renderer->materials[0] == terrain.mats[1] ? 1 : 0] += isTile ? vertices : -vertices;
            EXPECT_EQ(renderer->IsEnabled(), !isTile);
            EXPECT_LE(vertices, isTile ? 1000 : 600);
        }
        ASSERT_EQ(undrawn, (std::array{0, 0})) << edit;
    }
}

TEST_F(TerrainTest, ASideIsDrawnOnlyWhileItsNeighbourIsLowerAlsoAcrossGroups) {
    TerrainManager& terrain = NewTerrain();
    terrain.NewGrid(Tiles("32 16 5 smooth"));
    terrain.StartBatching();
    const auto triangles = [&] {
        engine.RunFrames(1);
        std::size_t corners = 0;
        for (SceneObject* object : Scene::Roots()) {
            // Three indices make a triangle, hence the division below.
            if (object->name == "z") corners += object->Get<MeshRenderer>()->mesh->SubMeshes()[0].triangles.size();
        }
        return corners / 3;
    };
    EXPECT_EQ(triangles(), 16);  // Two tops and six outer sides.

    // A copy, because creating the new tile removes the one it was read from.
    Terrain::Room sunk = terrain.GetRoomAt({16, 0})->raw();
    sunk.height = 2;
    terrain.CreateRoomObject(sunk);
    // The sunk tile uncovers one side of its neighbour, which adds two triangles to the 16.
    EXPECT_EQ(triangles(), 18);
}

TEST_F(TerrainTest, ABrickBlocksOnlyTheCellsWhoseNewTileWouldCutIntoIt) {
    TerrainManager& terrain = NewTerrain();
    terrain.NewGrid(Tiles("16 16 1 smooth"));
    Brick(1.5f, Terrain::TopOf(2), 0.5f);
    // A square of 5 around (0, 1) spans x from -2 to 2 and y from -1 to 3; the grid keeps x from 0
    // to 2 and y from 0 to 3.
    EXPECT_EQ(terrain.ConvertFrom({0, 1}, 5).size(), 3 * 4);
    const auto freeCells = [&](int height) {
        const Rooms tiles = terrain.GetUniqueRooms({2, 2}, 5);
        HeightMap map = Terrain::ExpandRoomList(tiles);
        Terrain::SetAffecteds(map, terrain.ConvertFrom({2, 2}, 5));
        // The old tiles are moved to another layer while the check runs, so that it meets the
        // brick and not the tiles about to be replaced.
        const ScopedLayers hidden(tiles, Layer::Ignore);
        Terrain::CheckAffecteds(map, [height](std::uint8_t) { return height; });
        return std::ranges::count_if(map, &TMap::affected);
    };
    // At height 2 the new top only touches the brick's underside, which does not block. At height
    // 3 it would cut into the brick over x from 0 to 3 and y from 0 to 1, which is 8 cells.
    EXPECT_EQ(freeCells(2), 25);
    EXPECT_EQ(freeCells(3), 25 - 8);
    EXPECT_EQ(freeCells(0), 25);

    // The pairs fit rounding to steps of 0.4: 0.58 / 0.4 = 1.45 gives 1 and 0.6 / 0.4 = 1.5 gives
    // 2. Results stay within 0 and 255.
    for (const auto& [y, height] : {std::pair{0.2f, 1}, {0.19f, 0}, {0.58f, 1}, {0.6f, 2}, {-0.3f, 0}, {1e9f, 255}}) {
        EXPECT_EQ(Terrain::ConvertYposToHeight_FlattenOnly(y), height) << y;
    }
}

TEST_F(TerrainTest, WallsStandOnTheEdgesOfTheGridWhileShown) {
    NewTerrain().NewGrid(Tiles("48 32 1"));
    PutAsset("Test/Walls", "template.json", R"({"components": {"WallEmpty": {"wall": "Terrain/Wall"}}})");
    WallEmpty& walls = *Instantiate("Test/Walls")->Get<WallEmpty>();
    const auto look = [](Vec3 direction) { return Physics::Raycast({{10, 150, 10}, direction}, 100, kAllLayers); };
    const std::size_t objects = Scene::ObjectCount();
    // Hiding walls that were never shown changes nothing, and showing them twice still makes only
    // four.
    walls.SetActive(false);
    EXPECT_EQ(Scene::ObjectCount(), objects);
    walls.SetActive(true);
    walls.SetActive(true);
    EXPECT_EQ(Scene::ObjectCount(), objects + 4);
    EXPECT_TRUE(Near(look(kLeft)->point, {-0.5f, 150, 10}));
    EXPECT_TRUE(Near(look(kRight)->point, {47.5f, 150, 10}));
    EXPECT_TRUE(Near(look(kBack)->point, {10, 150, -0.5f}));
    EXPECT_TRUE(Near(look(kForward)->point, {10, 150, 31.5f}));
    walls.SetActive(false);
    EXPECT_FALSE(look(kLeft));
}

}  // namespace
}  // namespace kv
