/*
 * Puts small templates in memory, instantiates them and reads the outcome from renderers and
 * active flags. The colour test compares the override on each copy with the material that the
 * copies share. The shadow test changes the quality setting and then raises the change event
 * itself.
 */
#include "vehicles/Scenery.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Quality.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "support/TestEngine.h"
#include "vehicles/GameOptions.h"

namespace kv {
namespace {

TEST(Scenery, EachCopyTakesOneOfItsColoursAndAnEmptyListLeavesTheRendererAlone) {
    TestEngine engine;
    const auto put = [](const char* path, const char* colors) {
        PutAsset(path, "template.json",
                 std::string(R"({"components": {"MeshRenderer": {"mesh": "Meshes/Race/Gate", "materials": )"
                             R"(["Materials/Unlit"]}, "SetRandomColorForMaterial": {"Colors": )") +
                     colors + "}}}");
    };
    put("Test/Flag", R"(["#ff0000", "#00ff00", "#0000ff"])");
    put("Test/Plain", "[]");
    const std::set<std::vector<float>> offered{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    std::set<std::vector<float>> taken;
    const Material& shared = *Instantiate("Test/Plain")->Get<MeshRenderer>()->materials.front();
    const Vec4 sharedColor = shared.GetVector("_Color");
    // With even odds, 30 draws from three colours miss a given one with a chance of (2/3)^30,
    // about 5 in a million, so comparing whole sets is steady.
    for (int copy = 0; copy < 30; ++copy) {
        const Vec4 color = Instantiate("Test/Flag")->Get<MeshRenderer>()->overrides.GetVector("_Color");
        taken.insert({color.x, color.y, color.z, color.w});
    }
    EXPECT_EQ(taken, offered);
    EXPECT_EQ(shared.GetVector("_Color"), sharedColor);
    EXPECT_TRUE(Instantiate("Test/Plain")->Get<MeshRenderer>()->overrides.IsEmpty());
}

TEST(Scenery, APaintedShadowShowsOnlyWhileRealShadowsAreOff) {
    TestEngine engine;
    PutAsset("Test/Shadow", "template.json", R"({"components": {"HideObjectIfShadowsEnabled": {}}})");
    ASSERT_FALSE(Quality::Shadows());
    SceneObject& painted = *Instantiate("Test/Shadow");
    EXPECT_TRUE(painted.IsActive());

    Quality::SetShadows(true);
    // The first call returns the event and the second pair of parentheses raises it.
    GameOptions::OnQualityChanged()();
    EXPECT_FALSE(painted.IsActive());
    SceneObject& later = *Instantiate("Test/Shadow");
    EXPECT_FALSE(later.IsActive());

    Quality::SetShadows(false);
    later.Destroy();
    // The frame lets the destruction finish, so the event is next raised with one of the two
    // copies gone.
    engine.RunFrames(1);
    GameOptions::OnQualityChanged()();
    EXPECT_TRUE(painted.IsActive());
}

}  // namespace
}  // namespace kv
