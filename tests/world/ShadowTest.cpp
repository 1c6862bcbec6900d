/*
 * Checks the shadow map, which is updated piecemeal as bricks change, by reading its texels back
 * as heights. Changes are queued by editing bricks or through Shadows, and the next frame draws
 * them into the map, so a frame has to run before a read. RenderFirstTime serves as the reference,
 * since it draws the queued bricks on a fresh map.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "model/ObjectPool.h"
#include "platform/core/Random.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/Graphics.h"
#include "platform/render/Properties.h"
#include "platform/render/RenderTexture.h"
#include "support/BuildScene.h"
#include "world/ShadowCamera.h"

namespace kv {
namespace {

std::vector<float> Map() {
    return ShadowCamera::Instance()->Map()->ReadFloats();
}

std::ptrdiff_t ShadedTexels() {
    // A height of 0 marks a texel without shadow, so an empty map counts 0.
    return std::ranges::count_if(Map(), [](float height) { return height > 0; });
}

TEST(Shadows, APatchedMapEqualsOneDrawnAfresh) {
    BuildScene scene(Display::Offscreen, 480, 270);
    Graphics::SetDrawsFrames(false);
    // The fixed seed repeats the same edits in each run.
    RandomStream random(11);
    const auto anywhere = [&] {
        return Vec3(random.Range(8.0f, 24.0f), random.Range(1.0f, 7.0f), random.Range(8.0f, 24.0f));
    };

    Bricks bricks;
    for (int i = 0; i < 24; ++i) bricks.push_back(&BuildScene::Spawn(anywhere()));
    // One model among them: its bricks move and go together.
    const PieceObject& lower = BuildScene::Spawn({4.5f, 3, 4.5f});
    // The pair stands outside the random area, which begins at 8, so no other brick is spawned on
    // it. The list holds the upper brick alone, and edits reach the lower one through their
    // connection.
    bricks.push_back(&BuildScene::Spawn(lower.position() + Vec3(1, 1.45f, 0)));
    ASSERT_TRUE(BuildScene::Connect(*bricks.back()));

    for (int edit = 0; edit < 300; ++edit) {
        // The upper end is left out: 25 bricks give indices 0 to 24. Deleted bricks stay in the
        // list as inactive objects, so a later pick can bring them back.
        PieceObject& brick = *bricks[random.Range(0, static_cast<int>(bricks.size()))];
        if (!brick.Object().IsActive()) {
            brick.UndoDelete();
        } else if (random.Range(0, 4) == 0) {
            brick.Delete();
        } else {
            brick.SetPosition(anywhere());
        }
        // A frame follows about one edit in three, so several edits, even to the same brick, can
        // be waiting when the map is patched.
        if (random.Range(0, 3) == 0) scene.RunFrames(1);
    }
    const auto look = [&] {
        Graphics::SetDrawsFrames(true);
        scene.RunFrames(1);
        return std::pair(Map(), Graphics::ReadScreen());
    };
    ShaderGlobals().SetFloat("_Outline", 1);  // Its pulse would differ between the two pictures.
    const auto patched = look();
    EXPECT_GT(ShadedTexels(), 2000);

    // Deleted bricks are passed in too, and the fresh map must leave them out just as the patched
    // one does.
    for (PieceObject* brick : bricks) Shadows::AddRange(brick->Group());
    ShadowCamera::Instance()->RenderFirstTime();
    const auto fresh = look();
    EXPECT_TRUE(patched.first == fresh.first);
    EXPECT_TRUE(patched.second == fresh.second);
}

TEST(Shadows, OnlyRestingOpaqueBricksCastOne) {
    BuildScene scene(Display::Offscreen, 160, 90);
    Graphics::SetDrawsFrames(false);
    BuildScene::Spawn({5, 3, 5}).SetColor(ObjectPool::GlassColorID);
    BuildScene::Spawn({15, 3, 5}).bit |= static_cast<std::uint32_t>(BitState::DontCastShadow);
    // Destroyed before a frame has run, while its shadow is still waiting to be drawn.
    BuildScene::Spawn({25, 3, 5}).Object().Destroy();
    PieceObject& dragged = BuildScene::Spawn({15, 3, 15});
    dragged.SetLayer(Layer::Dragged);
    dragged.AddForce(kRight);
    scene.RunFrames(3);
    EXPECT_EQ(ShadedTexels(), 0);

    dragged.SetLayer(Layer::Brick);
    scene.RunFrames(1);
    EXPECT_GT(ShadedTexels(), 100);
    // Drawing the shadow must not leave the brick on a different layer.
    EXPECT_EQ(dragged.layer(), Layer::Brick);

    PieceObject& rider = BuildScene::Spawn({16, 5, 15});
    scene.RunFrames(1);
    // Both bricks keep standing, so it is the removal alone that clears their overlapping shadows.
    Shadows::RemoveGroup({&dragged, &rider});
    scene.RunFrames(1);
    EXPECT_EQ(ShadedTexels(), 0);
}

TEST(Shadows, AWheelCastsItsShadowFromAFewSidedStandIn) {
    BuildScene scene(Display::Offscreen, 160, 90);
    scene.RunFrames(2);
    PieceObject& wheel = BuildScene::Spawn({15, 3, 15}, "Wheels/Wheel 1x2x2", Euler(0, 30, 0));
    ASSERT_NE(wheel.Object().Get<WheelCollider>(), nullptr);
    // The frames that draw its shadow against one that draws none.
    const auto shadowTriangles = [&] {
        scene.RunFrames(1);
        // The first frame draws the waiting shadow and the second has none to draw, so the
        // difference is the shadow's own triangles: 1500 against 1400 gives 100. A change must
        // therefore be waiting before each call.
        const int withShadow = Graphics::TriangleCount();
        scene.RunFrames(1);
        return withShadow - Graphics::TriangleCount();
    };
    const int standIn = shadowTriangles();
    const std::ptrdiff_t fromStandIn = ShadedTexels();

    // The same brick, were it no wheel, casts from its own shape.
    wheel.Object().Get<WheelCollider>()->Destroy();
    Shadows::AddRange({&wheel});
    const int shape = shadowTriangles();
    Shadows::AddRange({&wheel});
    ShadowCamera::Instance()->RenderFirstTime();
    const std::ptrdiff_t fromShape = ShadedTexels();
    EXPECT_GT(standIn, 0);
    EXPECT_LT(standIn * 2, shape);
    EXPECT_GT(fromShape, 20);
    EXPECT_NEAR(static_cast<double>(fromStandIn), static_cast<double>(fromShape),
                0.05 * static_cast<double>(fromShape));
}

TEST(Shadows, TheMapFitsTheTerrainAndTheMemory) {
    EXPECT_EQ(ShadowCamera::MapSize(64, 1, 2048), glm::ivec2(512, 512));
    EXPECT_EQ(ShadowCamera::MapSize(100, 0.7f, 800), glm::ivec2(1024, 1024));
    // The third argument limits the size: with the same 0.6, a length of 200 and 300 gives 1024 by
    // 512, while the shorter 180 with 999 gives 4096 by 2048.
    EXPECT_EQ(ShadowCamera::MapSize(200, 0.6f, 300), glm::ivec2(1024, 512));
    EXPECT_EQ(ShadowCamera::MapSize(180, 0.6f, 999), glm::ivec2(4096, 2048));
}

}  // namespace
}  // namespace kv
