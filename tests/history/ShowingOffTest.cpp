/*
 * Tests the show that builds a scene up brick by brick, and the photos taken of a scene. The show
 * hides bricks and reveals them over time, so its tests compare the ids of the active bricks at
 * chosen moments, also after a save or an edit in the middle. The photo test reads pixels back and
 * then checks that the camera is as it was before.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "history/GallerySaver.h"
#include "history/ReplaySmooth.h"
#include "history/Seams.h"
#include "history/actions/DeleteAction.h"
#include "history/actions/LookActions.h"
#include "model/UniqueIds.h"
#include "platform/core/Published.h"
#include "platform/storage/Files.h"
#include "support/BuildScene.h"
#include "support/FullDisk.h"
#include "support/Pixels.h"

namespace kv {
namespace {

std::vector<int> ShownIds() {
    std::vector<int> ids;
    for (const PieceObject* brick : UniqueIds::All()) {
        if (brick->Object().IsActive()) ids.push_back(brick->IndexUnique());
    }
    return ids;
}

TEST(BuildUpShow, RevealsFromTheBottomThenByXAndZAndLeavesDeletedBricksHidden) {
    BuildScene game;
    // Ids follow the order of this list, and the bricks appear as 4, 3, 2, 1. Brick 3 comes before
    // brick 2 although it lies 0.005 higher, so such heights count as equal and x decides. Bricks
    // 3 and 4 likewise count as equal in x, so z decides.
    for (const Vec3 position : {Vec3(5, 9, 5), Vec3(15, 2, 5), Vec3(5, 2.005f, 15), Vec3(5.005f, 2, 5)})
        BuildScene::Spawn(position);
    Replay::DeleteAction::Push({&BuildScene::Spawn({25, 2, 25})});

    ReplaySmooth::Start();
    game.RunFor(0.8);
    // The last state is asked for twice, to show that nothing follows it, not even the deleted
    // brick 5.
    for (const std::vector<int>& shown :
         std::vector<std::vector<int>>{{}, {4}, {3, 4}, {2, 3, 4}, {1, 2, 3, 4}, {1, 2, 3, 4}}) {
        EXPECT_EQ(ShownIds(), shown);
        game.RunFor(0.53);
    }
}

TEST(BuildUpShow, LosesNoBrickToASaveInItsMiddle) {
    BuildScene game;
    BuildScene::Connect(BuildScene::Spawn({5.5f, BuildScene::kRestingBrick, 5.5f}));
    BuildScene::Spawn({15, 2, 5});
    ReplaySmooth::Start();
    game.RunFor(0.5);
    // A second start finds bricks that the first has hidden. It must not take them for deleted
    // ones, or the save would lose them.
    ReplaySmooth::Start();
    BuildScene::Save(1);
    ASSERT_TRUE(game.Load(1));
    EXPECT_EQ(ShownIds(), (std::vector{1, 2}));
}

TEST(BuildUpShow, AnEditInItsMiddleFirstShowsEveryBrick) {
    BuildScene game;
    BuildScene::Spawn({5, 2, 5});
    PieceObject& second = BuildScene::Spawn({15, 2, 5});
    ReplaySmooth::Start();
    game.RunFor(0.5);
    // The edit ends the show, so brick 1 appears at once. Two seconds later no belated step of the
    // show may have brought back the deleted brick.
    Replay::DeleteAction::Push({&second});
    EXPECT_EQ(ShownIds(), (std::vector{1}));
    game.RunFor(2);
    EXPECT_EQ(ShownIds(), (std::vector{1}));
}

TEST(Photo, ShowsTheSceneOrOnlyTheWantedLayersAndLeavesTheCameraAsItWas) {
    BuildScene game(Display::Offscreen, 320, 180);
    BuildScene::Spawn({15.5f, BuildScene::kRestingBrick, 15.5f});
    Replay::SetColorAction::Push(1);
    const Camera& camera = Published<IBuildCamera>::Get()->GetCamera();
    const LayerMask layers = camera.cullingMask;

    const Image cutOut =
        Image::Read(GallerySaver::TakeScreenshot(64, 64, 4, kTransparent, Mask::Of(Layer::Brick))).value();
    // The corner holds no brick and stays transparent, as the sky and the ground are left out.
    EXPECT_EQ(cutOut.Pixel(2, 2).a, 0);
    EXPECT_GT(cutOut.Pixel(32, 33).r, 2 * cutOut.Pixel(32, 33).g);

    ASSERT_TRUE(GallerySaver::SavePhoto(90, 60, 8));
    const auto file = std::filesystem::recursive_directory_iterator(game.DataFolder() + "/Pictures")->path();
    const Image photo = Image::Read(Files::Read(file).value()).value();
    EXPECT_EQ(photo.Width(), 90);
    EXPECT_GT(photo.Pixel(45, 10).g, photo.Pixel(45, 10).r);
    EXPECT_EQ(photo.Pixel(1, 59).a, 1);
    {
        const FullDisk disk(1);
        EXPECT_FALSE(GallerySaver::SavePhoto(90, 60, 8));
    }

    // These checks come after the failed photo as well, so they cover both ways out of SavePhoto.
    EXPECT_EQ(camera.target, nullptr);
    EXPECT_EQ(camera.cullingMask, layers);
    EXPECT_EQ(camera.clear, ClearMode::Sky);
}

}  // namespace
}  // namespace kv
