/*
 * Renders small scenes offscreen and judges the picture by sampling pixels at known points of the
 * world. Vista turns scene text into an open level, takes a shot through the main camera and
 * projects world points into that shot, so a change to the scene shows in the samples after
 * another shot. The tests compare brightness, colour channels or the steps along a line instead of
 * stored pictures, which leaves room for small rendering differences. The last tests use a bare
 * engine to check an image effect, the lamp globals and the framing of a box.
 */
#include <gtest/gtest.h>

#include "bake/models/SceneText.h"
#include "model/DecalLibrary.h"
#include "model/GameManager.h"
#include "model/ObjectPool.h"
#include "model/SceneType.h"
#include "platform/core/Log.h"
#include "platform/device/Screen.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"
#include "platform/scene/Template.h"
#include "platform/storage/Resources.h"
#include "support/BuildScene.h"
#include "support/Pixels.h"
#include "world/FrameEffects.h"
#include "world/IsolateCamera.h"
#include "world/OutlineCamera.h"
#include "world/ShadowCamera.h"

namespace kv {
namespace {

constexpr float kGround = 0.2f;
constexpr int kRed = 1;
// A point 3.8 above the ground has its shadow 3.8 * 0.495, about 1.88, further towards negative x
// and z.
constexpr Vec3 kAlongSunlight{-0.495f, -1, -0.495f};  ///< For each unit of height.

/// A level in scene text, seen through the build camera.
class Vista {
public:
    explicit Vista(const std::string& text) : scene(Display::Offscreen, 640, 360) {
        bake::SceneText level("look");
        level.Read(bake::TextLine::Split("look", text));
        level.Put();
        EXPECT_TRUE(scene.Open("look"));
        Shoot();
    }

    void Shoot() {
        // The order matters: the frame updates the scene and draws the HUD, the extra render
        // covers the HUD with the world, and then the screen is read.
        scene.RunFrames(1);
        Eye().Render();  // Over the HUD.
        shot = Graphics::ReadScreen();
    }
    void ShootFrom(Vec3 position, Vec3 target) {
        Eye().Object().SetPosition(position);
        Eye().Object().LookAt(target);
        Shoot();
    }
    void ShootWith(PropertyId global, float value) {
        // The value stays set for later shots in the same test, so successive calls add up.
        ShaderGlobals().SetFloat(global, value);
        Shoot();
    }

    [[nodiscard]] static Camera& Eye() { return *Camera::Main(); }
    // Projects with the camera's present pose, so the shot must have been taken from that same
    // pose.
    [[nodiscard]] Color At(Vec3 world) const { return PixelAt(shot, Eye(), world); }

    /// The brightness at even steps along a line of the world.
    [[nodiscard]] std::vector<float> Along(Vec3 from, Vec3 to) const {
        constexpr int kSteps = 200;
        std::vector<float> values;
        // Both ends are included, which makes 201 samples for 200 steps.
        for (int i = 0; i <= kSteps; ++i) values.push_back(Brightness(At(Lerp(from, to, float(i) / kSteps))));
        return values;
    }

    BuildScene scene;
    Image shot;
};

float LargestStep(const std::vector<float>& values) {
    float largest = 0;
    // Yields 0 for fewer than two values; 0.2, 0.5, 0.4 yields 0.3. A hard edge gives one large
    // step, a soft one many small steps.
    for (std::size_t i = 1; i < values.size(); ++i) largest = std::max(largest, std::abs(values[i] - values[i - 1]));
    return largest;
}

float Spread(const std::vector<float>& values) {
    // Needs at least one value, since the minimum and maximum of an empty range are undefined.
    return std::ranges::max(values) - std::ranges::min(values);
}

constexpr const char* kTable = "ground 32 32 1 white smooth\ncamera 15.5 8 6.5  15.5 1 15.5\n";

TEST(Look, StackedBricksAreSaturatedAndShowTheirSeam) {
    Vista view(kTable);
    for (const float y : {0.8f, 2.0f}) BuildScene::Spawn({15.5f, y, 15.5f}).SetColor(kRed);
    // A newly spawned brick is selected, and its pulsing outline would otherwise get into the
    // samples.
    GameManager::SelectPiece(nullptr);
    view.Shoot();
    const Color face = view.At({15.5f, 0.8f, 14.5f});
    EXPECT_GT(face.r, 0.65f);
    EXPECT_LT(face.g, 0.3f);

    const auto seam = [&] {
        // The bricks' centres are at 0.8 and 2.0, so they meet at 1.4, and the line from 1 to 1.8
        // crosses the seam. The face colour stays that of the first shot, while the line is read
        // from the latest one.
        return Brightness(face) - std::ranges::min(view.Along({15.5f, 1, 14.5f}, {15.5f, 1.8f, 14.5f}));
    };
    const float plain = seam();
    EXPECT_GT(plain, 0.04f);
    view.ShootWith("_Bold", 0.2f);
    EXPECT_GT(seam(), plain + 0.01f);
    view.ShootWith("_Outline", 1);
    EXPECT_LT(seam(), 0.02f);
    view.ShootWith("_Brightness", 1);
    EXPECT_GT(view.At({15.5f, 0.8f, 14.5f}).g, face.g + 0.1f);
}

TEST(Look, ShadowsAreCoolAndSoftAndLitFacesAreClean) {
    Vista view(kTable);
    const Vec3 center = BuildScene::Spawn({17.5f, 4, 17.5f}).position();
    GameManager::SelectPiece(nullptr);
    view.Shoot();
    // Follows the sunlight from the brick's centre down to the ground, which lands in the middle
    // of its shadow.
    const Vec3 shadow = center + kAlongSunlight * (center.y - kGround);
    const Color lit = view.At(shadow + kLeft * 4.0f);
    const Color shaded = view.At(shadow);
    EXPECT_LT(Brightness(shaded), Brightness(lit) - 0.15f);
    EXPECT_GT(shaded.b - shaded.r, 0.05f);
    const std::vector<float> border = view.Along(shadow, shadow + kLeft * 4.0f);
    // The line goes from full shadow to full light, so a sharp edge would put nearly the whole
    // spread into one step. Less than a quarter of it means the edge is spread over several
    // samples.
    EXPECT_LT(LargestStep(border), Spread(border) / 4);

    // The light travels towards negative x and z, so the faces seen from this side are the lit
    // ones. Smooth lines across them rule out stripes of shadow that the brick casts on itself.
    view.ShootFrom(center + Vec3(5, 4, 6), center);
    EXPECT_LT(LargestStep(view.Along(center + Vec3(-1.8f, -0.4f, 1), center + Vec3(1.8f, 0.4f, 1))), 0.015f);
    EXPECT_LT(LargestStep(view.Along(center + Vec3(2, -0.4f, -0.8f), center + Vec3(2, 0.4f, 0.8f))), 0.015f);
    EXPECT_GT(Brightness(view.At(center + kForward)), Brightness(view.At(center + Vec3(1, 0.6f, 0))) * 0.7f);
}

TEST(Look, GlassShowsWhatIsBehindItUnlessThatIsSwitchedOff) {
    Vista view("ground 32 32 1 red smooth\ncamera 15.5 8 6.5  15.5 1 15.5");
    BuildScene::Spawn({15.5f, 0.8f, 15.5f}).SetColor(ObjectPool::GlassColorID);
    GameManager::SelectPiece(nullptr);
    view.Shoot();
    const Color clear = view.At({15.5f, 0.8f, 14.5f});
    EXPECT_GT(clear.r, clear.b + 0.1f);
    // The glass has to add some blue of its own to the red ground; a brick that was not drawn at
    // all would pass the check on red alone.
    EXPECT_GT(clear.b, view.At({11, kGround, 15}).b + 0.1f);
    view.ShootWith("_GlassOff", 1);
    EXPECT_LT(view.At({15.5f, 0.8f, 14.5f}).r, view.At({15.5f, 0.8f, 14.5f}).b);
}

TEST(Look, ADecalReadsTheRightWayRoundOnItsFaceAlone) {
    Vista view(kTable);
    // The picture is blue in its upper left quarter alone, so turning or mirroring it moves the
    // blue elsewhere. It replaces the second decal of the first group before the brick asks for
    // decal 1.
    PutAsset(DecalLibrary::Groups()[0].decals[1].path, "svg",
             R"(<svg width="64" height="64"><rect width="32" height="32" fill="#00f"/></svg>)");
    PieceObject& brick = BuildScene::Spawn({15.5f, 0.8f, 15.5f});
    brick.SetColor(kRed);
    const DecalFaces faces = brick.FindDecalDir(Vista::Eye().Object().Rotation()).value();
    brick.SetDecal(1, faces.z, faces.y);
    view.ShootWith("_Outline", 1);

    const auto isBlue = [&](Vec3 offset) { return view.At(brick.position() + offset).b > 0.6f; };
    EXPECT_TRUE(isBlue({-0.3f, 0.3f, -1}));
    for (const Vec3 bare :
         {Vec3(0.3f, 0.3f, -1), Vec3(-0.3f, -0.3f, -1), Vec3(-1, 0.3f, -1), Vec3(-0.1f, 0.6f, -0.9f)}) {
        EXPECT_FALSE(isBlue(bare));
    }
}

TEST(Look, TheSelectionAloneGetsAPulsingOutline) {
    Vista view("ground 32 32 1 black smooth\ncamera 15.5 8 6.5  15.5 1 15.5");
    BuildScene::Spawn({11.5f, 0.8f, 15.5f});
    PieceObject& brick = BuildScene::Spawn({17.5f, 0.8f, 15.5f});
    const auto isOutlined = [&](float x) {
        view.Shoot();
        // The line lies on black ground just in front of the brick's face at z 14.5, so a bright
        // sample there can come from the outline.
        return std::ranges::max(view.Along({x, kGround, 14.45f}, {x, kGround, 13.5f})) > 0.8f;
    };
    EXPECT_TRUE(isOutlined(17.5f));
    EXPECT_FALSE(isOutlined(11.5f));
    EXPECT_EQ(ShaderGlobals().GetTexture("_GrabTex"), GhostCamera::Instance()->renTex1);
    const Color before = view.At({17.5f, 0.8f, 14.5f});
    // The same point is sampled before and after 0.2 s, and the difference shows the pulse.
    view.scene.RunFor(0.2);
    view.Shoot();
    EXPECT_GT(Difference(view.At({17.5f, 0.8f, 14.5f}), before), 0.01f);

    brick.SetColor(ObjectPool::GlassColorID);
    Screen::SetSize(802, 450);
    EXPECT_TRUE(isOutlined(17.5f));
    // A quarter of 802 is 200.5, which is cut down to 200, so a width that does not divide evenly
    // is covered too.
    EXPECT_EQ(OutlineCamera::Instance()->RenTexRecolor()->Width(), 200);

    brick.SetLayer(Layer::OverPalette);
    EXPECT_FALSE(isOutlined(17.5f));
    // Back on the ordinary layer, so that the change of scene type alone must remove the outline.
    brick.SetLayer(Layer::Brick);
    SetCurrentSceneType(SceneType::IsRacing);
    EXPECT_FALSE(isOutlined(17.5f));
    const std::vector<float> shadows = ShadowCamera::Instance()->Map()->ReadFloats();
    // Shadows must go on being updated while racing, even though the outline is gone.
    BuildScene::Spawn({5.5f, 3, 5.5f});
    view.Shoot();
    EXPECT_NE(ShadowCamera::Instance()->Map()->ReadFloats(), shadows);
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST(Look, HillsHaveNoCracksAndTheSkyFillsAllAroundThem) {
    Vista view("ground 40 40 2 red studs\nhill 20 20 14 12 9\ncamera 20 30 0  20 0 20");
    // Green appears in neither the ground nor the sky, so a pixel with clearly more green than
    // blue is a gap through which the background shows.
    Vista::Eye().background = {0, 1, 0};
    for (const Vec3 eye : {Vec3(20, 14, 9), Vec3(-8, 9, 3), Vec3(60, 50, 70)}) {
        view.ShootFrom(eye, {20, 0, 20});
        int holes = 0;
        for (int y = 0; y < view.shot.Height(); ++y) {
            for (int x = 0; x < view.shot.Width(); ++x) {
                const Color pixel = view.shot.Pixel(x, y);
                holes += pixel.g > pixel.b + 0.15f ? 1 : 0;
            }
        }
        EXPECT_EQ(holes, 0);
    }
}

TEST(Look, GroundStudsShowNearByAndDoNotShimmerFarAway) {
    Vista view("ground 16 16 1 grass studs\ncamera 8 6 2  8 0 8");
    EXPECT_GT(Spread(view.Along({8, kGround, 7.5f}, {8, kGround, 8.5f})), 0.1f);
    // From about 198 units away the studs are far smaller than up close, so sampling them unevenly
    // would show as a spread in brightness.
    view.ShootFrom({8, 120, -150}, {8, 0, 8});
    EXPECT_LT(Spread(view.Along({3, kGround, 3}, {12, kGround, 11})), 0.03f);
}

TEST(Look, AnOutlineImageEffectPassesItsCamerasFrameThroughItsMaterial) {
    TestEngine engine(Display::Offscreen, 160, 90);
    PutAsset("Test/SwapRedAndGreen", "shader",
             "@include Shaders/FullScreen\nvoid main() { fragColor = texture(_MainTex, uv).grba; }");
    PutAsset("Test/Swap", "material.json", R"({"shader": "Test/SwapRedAndGreen"})");
    PutAsset(
        "Test/Eye", "template.json",
        R"({"components": {"Camera": {"background": "#ff0000"}, "OutlineImageEffect": {"material": "Test/Swap"}}})");
    // The shader, material and template name one another, so all three are in place before the
    // first is needed.
    ASSERT_TRUE(Instantiate("Test/Eye"));
    engine.RunFrames(1);
    EXPECT_TRUE(Shows(Graphics::ReadScreen().Pixel(80, 45), {0, 1, 0}));
}

TEST(IsolateCamera, TheLampsFollowTheCamera) {
    TestEngine engine;
    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
    const auto shows = [](PropertyId id, Vec4 wanted) {
        return glm::distance(ShaderGlobals().GetVector(id), wanted) < 1e-3f;
    };
    camera.Object().SetPosition({1, 2, 3});
    IsolateCamera::ShaderCamera(camera);
    // Halfway between world up and the direction back towards the camera: (0, 1, -1) scaled to
    // length 1. Looking straight down, the two coincide and give (0, 1, 0).
    EXPECT_TRUE(shows("_LightTop", {0, 0.7071f, -0.7071f, 1}));
    EXPECT_TRUE(shows("_LightBack", {0, 0, -1, 0}));
    EXPECT_TRUE(shows("_Upward", {16, 2, 10, 0}));

    camera.Object().SetRotation(Euler(90, 0, 0));
    IsolateCamera::ShaderCamera(camera);
    EXPECT_TRUE(shows("_LightTop", {0, 1, 0, 0.7f}));
    EXPECT_TRUE(shows("_LightBack", {0, 1, 0, 1}));
}

TEST(IsolateCamera, FramingCentresTheBoxBelowTheMiddle) {
    TestEngine engine;
    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
    camera.Object().SetRotation(Euler(30, -40, 0));
    const Bounds box{{5, 1, -7}, {3, 1, 2}};
    IsolateCamera::IsolateSimple(camera, box, 2, 0.1f);
    EXPECT_NEAR(camera.WorldToViewport(box.center).z, 2 * Length(box.Size()), 1e-3f);
    // The last argument of 0.1 lowers the centre from 0.5 to 0.4. The tolerance is needed because
    // perspective puts the middle of the box's outline slightly off its projected centre.
    EXPECT_LT(Distance(IsolateCamera::GUIRectWithObject(camera, box).Center(), {0.5f, 0.4f}), 0.02f);
}

}  // namespace
}  // namespace kv
