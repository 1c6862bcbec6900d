/*
 * Small scenes are drawn to a 160 by 120 screen, and single pixels or triangle counts are compared
 * with what the geometry demands. Studio sets up the engine, two plain shaders and a camera. Its
 * See runs one frame, reads the screen back and picks the pixel where a world point falls, so each
 * call shows the scene as it stands then. Other tests cover shader errors, the camera's
 * conversions between spaces and the life of particles.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "platform/core/Log.h"
#include "platform/device/Screen.h"
#include "platform/render/Graphics.h"
#include "platform/render/ImageEffect.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Quality.h"
#include "platform/render/RenderTexture.h"
#include "platform/storage/Resources.h"
#include "support/Pixels.h"
#include "support/TestEngine.h"

namespace kv {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};
constexpr int kBoxTriangles = 12;

/// A camera at the origin that looks along +z at flat-coloured boxes.
class Studio {
public:
    explicit Studio(Display display = Display::Offscreen) : engine(display, 160, 120) {
        PutAsset("Flat", "shader", R"(@vertex
void main() { gl_Position = _ViewProjection * vec4(WorldPosition(), 1.0); }
@fragment
uniform vec4 _Color;
void main() { fragColor = _Color; })");
        // Includes Flat, so the two shaders differ only in queue and blending.
        PutAsset("Clear", "shader", "@include Flat\n@queue 3000\n@blend alpha");
        // With a black background, a black pixel means that nothing was drawn there.
        camera.background = kBlack;
    }

    // A colour with alpha below 1 gets the blending shader. Each call builds its own mesh and
    // material, so changing one box leaves the others alone. The box reaches 1 to each side of its
    // position.
    static MeshRenderer& AddBox(Vec3 position, Color color) {
        MeshBuilder builder;
        builder.Box({kZero, kOne});
        const auto material = std::make_shared<Material>(Resources::Load<Shader>(color.a < 1 ? "Clear" : "Flat"));
        material->SetColor("_Color", color);
        SceneObject& box = SceneObject::Create("Box");
        box.SetPosition(position);
        return box.Add<MeshRenderer>(std::make_shared<Mesh>(builder.Build()), Materials{material});
    }

    Image Shot() {
        engine.RunFrames(1);
        return Graphics::ReadScreen();
    }
    Color See(Vec3 world) { return PixelAt(Shot(), camera, world); }

    // Has to come before the camera, whose creation needs a running engine.
    TestEngine engine;
    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
};

TEST(Drawing, RightIsRightUpIsUpAndNearHidesFar) {
    Studio studio;
    Studio::AddBox({3, 2, 10}, kRed);
    // Both centres lie on one line of sight, as 3/10 equals 6/20, so red must hide green there.
    // Scaled by 4, the green box still shows further out, at 55 pixels from the middle.
    Studio::AddBox({6, 4, 20}, kGreen).Object().SetLocalScale(Vec3(4));
    const Image shot = studio.Shot();
    // A slope of 0.3 falls about 31 pixels right of the centre at (80, 60), and 0.2 about 21 above
    // it. Rows count upwards.
    EXPECT_TRUE(Shows(shot.Pixel(80 + 31, 60 + 21), kRed));
    EXPECT_TRUE(Shows(shot.Pixel(80 + 55, 60 + 21), kGreen));
    EXPECT_TRUE(Shows(shot.Pixel(80 - 31, 60 - 21), kBlack));
}

TEST(Drawing, FollowsEveryChangeAndSkipsWhatCannotBeSeen) {
    Studio studio;
    MeshRenderer& box = Studio::AddBox({0, 0, -10}, kRed);
    studio.Shot();
    EXPECT_EQ(Graphics::TriangleCount(), 0);

    SceneObject& carrier = SceneObject::Create("Carrier");
    box.Object().SetParent(&carrier);
    // The box kept its place when it got a parent, so this moves it from z = -10 to 10, into view.
    carrier.Move({0, 0, 20});
    EXPECT_TRUE(Shows(studio.See({0, 0, 10}), kRed));
    EXPECT_EQ(Graphics::TriangleCount(), kBoxTriangles);

    // The vertices are changed in place after the mesh has been drawn, so the next frame has to
    // pick up the new ones.
    for (Vertex& vertex : box.mesh->EditVertices()) vertex.position.x += 4;
    box.overrides.SetColor("_Color", kBlue);
    EXPECT_TRUE(Shows(studio.See({4, 0, 10}), kBlue));

    box.Object().layer = 5;
    studio.camera.cullingMask = 1;
    EXPECT_TRUE(Shows(studio.See({4, 0, 10}), kBlack));
    // Back on a visible layer first, or the black pixel after Destroy would prove nothing.
    box.Object().layer = 0;
    carrier.Destroy();
    EXPECT_TRUE(Shows(studio.See({4, 0, 10}), kBlack));
}

TEST(Drawing, InstancesKeepTheirOwnPlacesAndGlassBlendsFromFarToNear) {
    Studio studio;
    const MeshRenderer& first = Studio::AddBox({-5, 0, 10}, kGreen);
    // The nearer glass is added first, so correct blending cannot come from the order of creation.
    Studio::AddBox({0, 0, 5}, kRed.WithAlpha(0.5f));
    Studio::AddBox({0, 0, 15}, kBlue.WithAlpha(0.5f));
    SceneObject::Create("Twin").Add<MeshRenderer>(first.mesh, first.materials).Object().SetPosition({10, 0, 20});
    // Neighbours in depth that share the mesh keep their own material, and their own overrides.
    const auto blue = std::make_shared<Material>(*first.materials.front());
    blue->SetColor("_Color", kBlue);
    SceneObject::Create("Cousin").Add<MeshRenderer>(first.mesh, Materials{blue}).Object().SetPosition({-8, -3, 20.5f});
    MeshRenderer& marked = SceneObject::Create("Marked").Add<MeshRenderer>(first.mesh, first.materials);
    marked.Object().SetPosition({-8, 3, 21});
    marked.overrides.SetColor("_Color", kRed);
    EXPECT_TRUE(Shows(studio.See({-5, 0, 10}), kGreen));
    EXPECT_TRUE(Shows(studio.See({10, 0, 20}), kGreen));
    EXPECT_TRUE(Shows(studio.See({-8, -3, 20.5f}), kBlue));
    EXPECT_TRUE(Shows(studio.See({-8, 3, 21}), kRed));
    // Blue at half strength over black gives (0, 0, 0.5), and red at half strength over that gives
    // (0.5, 0, 0.25). The reverse order would give (0.25, 0, 0.5).
    EXPECT_TRUE(Shows(studio.See({0, 0, 5}), {0.5f, 0, 0.25f}));
}

TEST(Drawing, SamplesSoftenEdgesAlsoAfterAResize) {
    Studio studio;
    // The tilt makes the edges cut through pixels. Upright edges could fall between them and leave
    // no grey.
    Studio::AddBox({0, 0, 6}, kWhite).Object().SetRotation(Euler(0, 0, 20));
    const auto greyPixels = [&] {
        const Image shot = studio.Shot();
        EXPECT_TRUE(Shows(shot.Pixel(Screen::Width() / 2, Screen::Height() / 2), kWhite));
        // The scene is white on black, so any other value comes from a softened edge. Bytes are
        // counted, so one grey pixel counts once for each colour channel.
        return std::ranges::count_if(shot.Data(), [](std::uint8_t value) { return value != 0 && value != 255; });
    };
    EXPECT_GT(greyPixels(), 100);
    Screen::SetSize(333, 201);
    EXPECT_GT(greyPixels(), 100);
    Quality::SetAntiAliasing(0);
    // Without samples no grey may be left, which shows that the greys above came from them.
    EXPECT_EQ(greyPixels(), 0);
}

TEST(Drawing, StudsGetCheaperWithDistance) {
    Studio studio;
    MeshRenderer& stud = Studio::AddBox(kZero, kRed);
    MeshBuilder builder;
    builder.Stud(kZero, kBack, 0.3f, 0.25f);
    *stud.mesh = builder.Build();
    int before = 1000;
    for (const float distance : {1.0f, 5.0f, 100.0f}) {
        stud.Object().SetPosition({0, 0, distance});
        EXPECT_TRUE(Shows(studio.See(kForward), distance < 10 ? kRed : kBlack));
        // exchange hands back the previous count while storing the new one, so each distance must
        // take strictly fewer triangles than the one before. At 100 the stud's radius is about a
        // third of a pixel, and nothing of it shows.
        EXPECT_LT(Graphics::TriangleCount(), std::exchange(before, Graphics::TriangleCount()));
    }
}

TEST(Drawing, WhatCoversFewPixelsTakesTheSmallPass) {
    Studio studio;
    PutAsset("Sized", "shader", R"(@vertex
void main() { gl_Position = _ViewProjection * vec4(WorldPosition(), 1.0); }
@pass
@fragment
void main() { fragColor = vec4(1.0, 0.0, 0.0, 1.0); }
@pass
@small
@fragment
void main() { fragColor = vec4(0.0, 1.0, 0.0, 1.0); })");
    MeshRenderer& box = Studio::AddBox(kZero, kRed);
    box.materials = {std::make_shared<Material>(Resources::Load<Shader>("Sized"))};
    // The box is about 100 pixels wide at 3 but only about 5 at 40. The return to 2 shows that the
    // pass is chosen anew and does not stick.
    for (const auto& [distance, color] : {std::pair{3.0f, kRed}, {40.0f, kGreen}, {2.0f, kRed}}) {
        box.Object().SetPosition({0, 0, distance});
        EXPECT_TRUE(Shows(studio.See({0, 0, distance}), color)) << distance;
    }
}

TEST(Drawing, LinesThenEffectsThenTheOverlay) {
    struct SwapRedAndGreen : ImageEffect {
        void Apply(const std::shared_ptr<RenderTexture>& source, RenderTexture* destination) override {
            Graphics::Blit(*source, destination, Material(Resources::Load<Shader>("Swap")));
        }
    };
    Studio studio;
    PutAsset("Swap", "shader", "@include Shaders/FullScreen\nvoid main() { fragColor = texture(_MainTex, uv).grba; }");
    studio.camera.rendered.Connect([] {
        const ColoredLine line{{-5, 2, 10}, {5, 2, 10}, kRed};
        Graphics::DrawLines({&line, 1}, Material(Resources::Load<Shader>("Custom/Lines")), 4);
    });
    studio.camera.Object().Add<SwapRedAndGreen>();
    // The line is drawn red and comes out green, so effects run after the lines. A second swap
    // restores red only if it works on the first one's result.
    EXPECT_TRUE(Shows(studio.See({0, 2, 10}), kGreen));
    studio.camera.Object().Add<SwapRedAndGreen>();
    EXPECT_TRUE(Shows(studio.See({0, 2, 10}), kRed));

    const OverlayVertex corners[] = {{{0, 0}, {}, kBlue}, {{400, 0}, {}, kBlue}, {{0, 400}, {}, kBlue}};
    const std::uint32_t triangle[] = {0, 1, 2};
    // The triangle covers the whole screen, since 160 + 120 is below 400. Only the scissor limits
    // it, to the left 80 columns.
    Graphics::DrawOverlay({.vertices = corners, .triangles = triangle, .scissor = Rect{0, 0, 80, 120}});
    // Reads the screen without running another frame, which would draw the scene anew.
    EXPECT_TRUE(Shows(PixelAt(Graphics::ReadScreen(), studio.camera, {-2, 2, 10}), kBlue));
    EXPECT_TRUE(Shows(PixelAt(Graphics::ReadScreen(), studio.camera, {2, 2, 10}), kRed));
}

TEST(Drawing, ACameraKeepsToItsViewportOfATexture) {
    for (const Display display : {Display::Offscreen, Display::None}) {
        Studio studio(display);
        Studio::AddBox({0, 0, 6}, kRed);
        studio.camera.target = std::make_shared<RenderTexture>(RenderTextureSettings{64, 64, 24, 8});
        // The lower half, rows 0 to 31. Row 48 lies outside and must stay transparent, so the
        // camera may not clear beyond its viewport.
        studio.camera.viewport = {0, 0, 1, 0.5f};
        studio.camera.Render();
        const Image picture = studio.camera.target->Read();
        // Without a display nothing is drawn, yet reading the texture still has to give a picture.
        EXPECT_TRUE(Shows(picture.Pixel(32, 16), display == Display::None ? kTransparent : kRed));
        EXPECT_TRUE(Shows(picture.Pixel(32, 48), kTransparent));
    }
}

TEST(Drawing, EveryShaderOfTheGameCompiles) {
    Studio studio;
    RenderTexture target({8, 8});
    for (const std::string& path : Resources::List()) {
        if (Resources::Find(path)->kind != "shader") continue;
        const Material material(Resources::Load<Shader>(path));
        ASSERT_TRUE(material.shader) << path;
        // Every pass is drawn, because a shader's code may not be compiled by loading alone.
        for (int pass = 0; pass < std::ssize(material.shader->Passes()); ++pass) {
            Graphics::Blit(*Texture::White(), &target, material, pass, {0, 0, 0, 0});
        }
    }
    // Has to be checked before the faulty shaders below add their own messages.
    EXPECT_EQ(Log::ErrorCount(), 0);

    const LogCapture log;
    PutAsset("Broken", "shader", "@vertex\nvoid main() { nonsense; }");
    // The leading line break puts the bad directive on the second line, which the message must
    // name.
    PutAsset("Unknown", "shader", "\n@blend sideways");
    PutAsset("Unpassed", "shader", "@small");
    Graphics::Blit(*Texture::White(), &target, Material(Resources::Load<Shader>("Broken")));
    EXPECT_TRUE(log.Contains("\"Broken\" does not compile"));
    EXPECT_FALSE(Resources::Load<Shader>("Unknown"));
    EXPECT_TRUE(log.Contains("Unknown.shader:2"));
    EXPECT_FALSE(Resources::Load<Shader>("Unpassed"));
}

TEST(Camera, PointsRaysAndTheProjectionAgree) {
    Studio studio(Display::None);
    Camera& camera = studio.camera;
    camera.Object().SetPose({1, 8, -3}, Euler(40, 30, 0));
    camera.viewport = {0.25f, 0, 0.5f, 1};
    const Vec3 point(4, 1, 6);
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const Vec4 clip = camera.Projection() * camera.WorldToCamera() * Vec4(point, 1);
        // Clip coordinates divided by w run from -1 to 1, and halving and adding 0.5 brings them
        // to the viewport's 0 to 1.
        EXPECT_LT(Distance(Vec2(clip) / clip.w * 0.5f + 0.5f, Vec2(camera.WorldToViewport(point))), 1e-4f);
        const Vec3 pixel = camera.WorldToScreen(point);
        // The pixel's third value carries the depth, without which the way back to the point would
        // be ambiguous.
        EXPECT_LT(Distance(camera.ScreenToWorld(pixel), point), 1e-3f);
        const Ray ray = camera.ScreenRay(pixel);
        EXPECT_LT(Distance(ray.At(Distance(ray.origin, point)), point), 1e-3f);
    }
}

TEST(Particles, ShowWhilePlayingAndLiveOutTheirTime) {
    Studio studio;
    auto& puffs = SceneObject::Create("Puffs").Add<ParticleSystem>();
    puffs.material = Resources::Load<Material>("Materials/Particle");
    puffs.Object().SetPosition({0, 0, 4});
    puffs.Play();
    studio.engine.RunFor(1);
    // Once the first particles die, births and deaths balance at rate times lifetime. This holds
    // only while the lifetime is no longer than the second that has run.
    EXPECT_NEAR(puffs.ParticleCount(), puffs.rate * puffs.lifetime, 1);
    puffs.Stop();
    // Stopping ends the births only, so the particles already out must still show.
    EXPECT_GT(Brightness(studio.See(kForward)), 0.5f);
    studio.engine.RunFor(puffs.lifetime);
    EXPECT_TRUE(Shows(studio.See(kForward), kBlack));
}

}  // namespace
}  // namespace kv
