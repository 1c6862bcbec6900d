/*
 * Feeds short texts to the model and scene readers and checks what comes out: where bricks land,
 * which of them join, and which texts are refused with what words. Plan stops at the list of
 * placed bricks, BakedModel::FromText goes on to joined parts, and Level reads a whole scene.
 * Statements are split at semicolons or line ends, and one level of height is 0.4 units. Models
 * named in a text have to be put in the store before it is read.
 */
#include <gtest/gtest.h>

#include <set>

#include "bake/bricks/ColorNames.h"
#include "bake/models/Portrait.h"
#include "bake/models/SceneText.h"
#include "model/PieceObject.h"
#include "model/UniqueIds.h"
#include "platform/scene/Scene.h"
#include "platform/storage/DataNode.h"
#include "support/BuildScene.h"
#include "support/Near.h"

namespace kv {
namespace {

using bake::BakedModel;

constexpr const char* kHut = "middle 3 2; door 1 0 3 blue; walls brick 0 0 0 6 4 4 white; roof 0 12 0 6 4 red white";

std::vector<bake::PlacedBrick> Plan(std::string_view text) {
    return bake::ReadModelText(bake::TextLine::Split("text", text)).bricks;
}

BinaryLocalScene Level(std::string_view text) {
    bake::SceneText scene("test");
    scene.Read(bake::TextLine::Split("text", text));
    return scene.Finish();
}

// Works for anything callable with a text, so models and scenes share it. The reason need only be
// part of the message; other exception types are not caught and fail the test on their own.
template <class Make>
void ExpectRefusal(Make make, std::string_view text, std::string_view reason) {
    try {
        static_cast<void>(make(text));
        ADD_FAILURE() << text << " was accepted";
    } catch (const DataError& error) {
        EXPECT_NE(std::string_view(error.what()).find(reason), std::string_view::npos) << error.what();
    }
}

TEST(ModelText, JoinsBricksWhereTheyWereWrittenInAnyOrder) {
    const TestEngine engine;
    // The upper brick is written before the one that carries it. Turned E it covers x 1 to 3 and z
    // 0 to 4, so its middle is at 2, 2; three levels and half its height make y 1.2 + 0.6 = 1.8.
    // It shares 2 by 2 cells with the lower brick, hence four nodes. The far tile touches neither
    // and becomes the second part.
    const BakedModel model = BakedModel::FromText("brick4x2 1 3 0 E red stats=1,2,3; brick4x2 0 0 0; tile1x1 9 0 9");
    ASSERT_EQ(model.parts.size(), 2U);
    const Piece& upper = model.parts[0].pieces[1];
    EXPECT_TRUE(Near(upper.pos, Vec3(2, 1.8f, 2)));
    EXPECT_TRUE(Near(upper.rot * kForward, kRight));
    EXPECT_EQ(upper.cid, bake::FindColor("red"));
    EXPECT_EQ(upper.energy, 3);
    ASSERT_EQ(upper.cnn.size(), 1U);
    EXPECT_EQ(upper.cnn[0].nAs.size(), 4U);
    // Joining is worked out with real objects in the scene, and none of them may stay there.
    EXPECT_TRUE(Scene::Roots().empty());
}

TEST(ModelText, MakesOnePieceOfWhatHolds) {
    const TestEngine engine;
    for (const char* text :
         {kHut, "walls brick 0 0 0 17 9 2", "fill plate 0 0 0 13 11 2", "axle4x2 -2 0 0; wheel 2 0 0 mx",
          "side1x1 0 0 0 W; tile1x1 0 0.5 0 up=-x", "jumper2x1 0 0 0; brick1x1 0.5 1 0",
          "walls brick 0 0 0 8 11; roof 0 3 0 8 11 E red red", "slope2x2 0 0 0 *3:0,3,-1"}) {
        EXPECT_EQ(BakedModel::FromText(text).parts.size(), 1U) << text;
    }
}

TEST(ModelText, RefusesWhatCannotBeBuiltAndLeavesNothingBehind) {
    const TestEngine engine;
    // The model names itself, so that the last case below meets a loop in the store.
    PutAsset("Models/Loop", "model.txt", "use Loop 0 0 0");
    const std::pair<const char*, const char*> cases[] = {
        {"brick4x2 0 0 0\nbrick2x2 3 0 1", "text:2: brick2x2 at 3 0 1 collides with text:1: brick4x2 at 0 0 0"},
        {"brick4x2 0 0 0; plate2x2 0 2 0", "collides"},
        {"brick4x2 0 0 0; plate2x2 0.3 3 0", "collides"},
        {"brick2x2 0 0 0; seat 0 3 0; plate2x1 0 4 0", "collides"},
        {"brick4x2 0 0 0\nbrick2x2 0 4 0", "text:2: brick2x2 at 0 4 0 does not hold"},
        {"tile2x2 0 0 0; brick2x2 0 1 0", "does not hold"},
        {"axle4x2 -2 0 0; wheel 2 0 0; wheel -3 1 0", "does not hold"},
        {"brick5x5 0 0 0", "no brick is called"},
        {"brick2x2 0 0 0 beige", "no colour"},
        {"brick2x2 0 0 0 decal=Signs/nothing", "no decal"},
        {"brick2x2 0 0 0 stats=0,256,0", "0 to 255"},
        {"brick2x2 0 0", "too early"},
        {"roof 0 0 0 6 5 red red", "even"},
        {"use Loop 0 0 0", "uses itself"},
    };
    for (const auto& [text, reason] : cases) ExpectRefusal(BakedModel::FromText, text, reason);
    // The readers throw halfway through, and what they had spawned by then has to be gone all the
    // same.
    EXPECT_TRUE(Scene::Roots().empty());
    // The same bricks as in a refused case above. The word loose allows the gap, so they come out
    // as two parts.
    EXPECT_EQ(BakedModel::FromText("tile2x2 0 0 0; brick2x2 0 1 0 loose").parts.size(), 2U);
}

TEST(ModelText, RowsMirrorsAndUsedModelsLandWhereTheySay) {
    const TestEngine engine;
    PutAsset("Models/Pair", "model.txt", "brick2x1 0 0 0 red; brick1x1 0 3 0 blue");
    const std::pair<const char*, std::vector<Vec3>> cases[] = {
        {"brick2x1 0 0 0 E *z2 *y2:4", {{0, 0, 0}, {0, 0, 2}, {0, 1.6f, 0}, {0, 1.6f, 2}}},
        {"middle 5 1; brick2x1 0 0 0 mx mz", {{0, 0, 0}, {8, 0, 0}, {0, 0, 1}, {8, 0, 1}}},
        {"brick2x1 -1 0 0 mx", {{-1, 0, 0}}},
        {"use Pair 10 1 10 E", {{10, 0.4f, 8}, {10, 1.6f, 9}}},
        {"brick1x1 1 0 0; fill brick 0 0 0 4 1", {{1, 0, 0}, {0, 0, 0}, {2, 0, 0}}},
    };
    for (const auto& [text, corners] : cases) {
        const std::vector<bake::PlacedBrick> bricks = Plan(text);
        ASSERT_EQ(bricks.size(), corners.size()) << text;
        for (std::size_t i = 0; i < corners.size(); ++i) EXPECT_TRUE(Near(bricks[i].Block().Min(), corners[i])) << text;
    }
    // Both changes apply to the colours as written. Done one after the other, red would turn blue
    // and then red again.
    const std::vector<bake::PlacedBrick> traded = Plan("use Pair 0 0 0 red=blue blue=red");
    EXPECT_EQ(traded[0].color, bake::FindColor("blue"));
    EXPECT_EQ(traded[1].color, bake::FindColor("red"));
}

TEST(ModelText, ADecalReadsTheRightWayRound) {
    // A portrait has to be drawn, so this test needs a display, if only an offscreen one.
    const TestEngine engine(Display::Offscreen, 64, 64);
    // Just one quarter of the picture is red, so a decal that is mirrored or upside down puts the
    // red on a different sample below.
    PutAsset("Decal/Signs/9_corner", "svg",
             R"(<svg width="64" height="64"><rect width="32" height="32" fill="#f00"/></svg>)");
    const BakedModel model = BakedModel::FromText("panel4x1 0 0 0 E black decal=Signs/corner");
    const Image picture = bake::DrawPortrait(model.parts, 100, 270);
    EXPECT_GT(picture.Pixel(35, 60).r, 0.5f);
    EXPECT_LT(picture.Pixel(65, 60).r, 0.4f);
    EXPECT_LT(picture.Pixel(35, 30).r, 0.4f);
}

TEST(SceneText, PlacedCopiesLoadJoinedOnTheLatticeAndClearOfEverything) {
    BuildScene scene;
    PutAsset("Models/Hut", "model.txt", kHut);
    const BinaryLocalScene level = Level(
        "ground 48 48 2 grass studs; rect 24 0 24 48 5 sand smooth; camera 1 20 3 24 0 24\n"
        "place Hut 8 8; place Hut 32 8 E red=green *z2:12; model Post; brick1x1 0 0 0 *y2; end; place Post 2 40\n"
        "scatter pine 0 0 48 48 12 forest on grass");
    ASSERT_EQ(level.networkList.size(), 4U);
    ASSERT_EQ(level.pieceList.size(), 12U);
    // The sand covers x from 24 on. The scatter is held to grass, so no tree may stand there.
    for (const Piece& tree : level.pieceList) EXPECT_LT(tree.pos.x, 24);
    // The third model statement, but the fourth network, since *z2 gave two huts. Its lowest brick
    // has its middle half a brick, 0.6, above the ground's 0.85.
    EXPECT_TRUE(Near(level.networkList[3].pieces[0].pos, Vec3(2, 0.85f + 0.6f, 40)));
    EXPECT_EQ(level.networkList[1].pieces.back().cid, bake::FindColor("green"));

    BuildScene::PutLevel(level);
    ASSERT_TRUE(scene.Open("test"));
    std::set<const SceneObject*> roots;
    // Ids run from 1 to total - 1 without a gap, so Find can be dereferenced.
    for (int id = 1; id < level.total; ++id) {
        const PieceObject& brick = *UniqueIds::Find(id);
        roots.insert(&brick.root());
        EXPECT_FALSE(brick.OverlapBox2_Parent()) << brick.name();
        const Vec3 socket = brick.Faces()[1].first()->worldPosition();
        // Sockets have to lie on whole numbers in x and z to meet the ground's studs. Height is
        // set to 0 on both sides, as it plays no part.
        EXPECT_TRUE(Near(Vec3(socket.x, 0, socket.z), glm::round(Vec3(socket.x, 0, socket.z)))) << brick.name();
    }
    // Four joined models and twelve single trees: a copy that fell apart, or two that grew
    // together, would change the sum.
    EXPECT_EQ(roots.size(), 16U);
}

TEST(SceneText, RefusesWhatDoesNotFit) {
    const TestEngine engine;
    const std::pair<const char*, const char*> cases[] = {
        {"ground 9 9 1\nplace brick4x2 4 4\nplace brick2x2 6 5", "text:3: brick2x2 at 6 5 collides with text:2"},
        {"ground 9 9 1; place brick4x2 0 4", "does not stand on the ground"},
        {"ground 9 9 1; place brick2x2 4 4; rect 0 0 2 2 3", "paint the ground before"},
        {"place brick2x2 4 4", "the ground comes first"},
        {"ground 9 9 1; place Nothing 4 4", "no usable model"},
        {"ground 9 9 1; model Open; brick2x2 0 0 0", "no end"},
    };
    for (const auto& [text, reason] : cases) ExpectRefusal(Level, text, reason);
    // Nine tries, one cell apart, with bricks two cells wide: the ground is nine cells wide and
    // takes four side by side. With optional, a copy that does not fit is dropped instead of
    // refused.
    EXPECT_EQ(Level("ground 9 9 1; place brick2x2 0 4 *x9:1 optional").pieceList.size(), 4U);
}

}  // namespace
}  // namespace kv
