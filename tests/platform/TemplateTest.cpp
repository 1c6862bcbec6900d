/*
 * Builds objects from JSON templates and widgets and checks what reaches their components. The
 * fixture registers one component under the name the JSON uses, with a field of each kind: number,
 * enum, colour, reference and binding. Two tests instantiate sound templates, and the last runs
 * the bake check over broken ones and reads the log.
 */
#include "platform/scene/Template.h"

#include <gtest/gtest.h>

#include "bake/Steps.h"
#include "platform/core/Log.h"
#include "platform/scene/ComponentTable.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Scene.h"
#include "support/TestEngine.h"

namespace kv {
namespace {

enum class Glow { Off, Low, High = 8 };
// The text must agree with the enum above: High leaves a gap after Low, so its value is spelled
// out.
std::string_view EnumNames(Glow) {
    return "Off Low High=8";
}

struct Lamp : Component {
    void Describe(Fields& fields) override {
        fields("power", power);
        fields("glow", glow);
        fields("tint", tint);
        fields("twin", twin);
        fields("onclick", onclick);
        fields.Action("Add", [this](int amount) { power += amount; });
    }
    // Tells how far loading had come when creation began: -1 means the reference was not set, 0
    // that the twin still had its default power, and the authored value that everything was filled
    // in first.
    void OnCreate() override { twinPowerAtCreation = twin ? twin->power : -1; }

    int power = 0;
    int twinPowerAtCreation = 0;
    Glow glow = Glow::Off;
    Color tint;
    Handle<Lamp> twin;
    Binding onclick;
};

struct TemplateTest : testing::Test {
    TemplateTest() { ComponentTable::Add<Lamp>("Lamp"); }

    TestEngine engine;
};

TEST_F(TemplateTest, FieldsReferencesAndBindingsAreSetBeforeAnythingIsCreated) {
    // The reference gives a path below the root, while the binding finds the same bulb by its name
    // alone.
    PutAsset("Test/Pair", "template.json", R"json({
        "components": {"Lamp": {"twin": "far/bulb", "glow": "High", "tint": "#ff000080",
                                "onclick": ["Lamp.Add", "bulb:Lamp.Add(-2)"]}},
        "children": [{"name": "far", "children": [{"name": "bulb", "components": {"Lamp": {"power": 7}}}]}]})json");
    const Lamp& lamp = *Instantiate("Test/Pair")->Get<Lamp>();
    EXPECT_EQ(lamp.Object().name, "Pair");
    EXPECT_EQ(lamp.twinPowerAtCreation, 7);
    EXPECT_EQ(lamp.glow, Glow::High);
    // The last two hex digits are the alpha: 80 is 128.
    EXPECT_EQ(lamp.tint, Color::FromBytes(255, 0, 0, 128));

    // "Lamp.Add" takes the value passed to the call, 0 + 3 = 3, but the bulb's entry brings its
    // own argument, 7 - 2 = 5.
    lamp.onclick(3);
    EXPECT_EQ(lamp.power, 3);
    EXPECT_EQ(lamp.twin->power, 5);
}

TEST_F(TemplateTest, AWidgetTakesParametersOverridesAndRepeats) {
    PutAsset("Test/Post", "widget.json", R"({
        "params": {"power": 1, "glow": null},
        "components": {"Lamp": {"power": "$power", "glow": "$glow", "twin": "bulb"}},
        "children": [{"name": "bulb", "components": {"Lamp": {}}}]})");
    // The repeat counts from 0, so "post2" is the third copy. "$i" arrives as a number, not as
    // text, or the whole-number field would refuse it.
    PutAsset("Test/Street", "template.json", R"({"children": [
        {"use": "Test/Post", "name": "post$i", "repeat": 3, "with": {"power": "$i"}},
        {"use": "Test/Post", "name": "last", "components": {"Lamp": {"glow": "Low"}}, "children": [{"name": "sign"}]}]})");
    const SceneObject& street = *Instantiate("Test/Street");
    const Lamp& third = *street.FindChild("post2")->Get<Lamp>();
    EXPECT_EQ(third.power, 2);
    // Inside a widget, references resolve within the same copy, so each post gets its own bulb.
    EXPECT_EQ(third.twin->Object().Parent(), &third.Object());

    const SceneObject& last = *street.FindChild("last");
    EXPECT_EQ(last.Get<Lamp>()->power, 1);
    EXPECT_EQ(last.Get<Lamp>()->glow, Glow::Low);
    // The user's child is added to the widget's own: bulb and sign.
    EXPECT_EQ(last.Children().size(), 2);
}

TEST_F(TemplateTest, ABrokenTemplateFailsTheBakeWithItsFileAndPlace) {
    // Each member is pasted into a child named "bad", and the second text must follow directly
    // after the file name in the log. The last two cases are a template that uses itself and a
    // member without a value, which breaks the JSON.
    const std::pair<const char*, const char*> cases[] = {
        {R"("components": {"Lump": {}})", ": /children/bad/components/Lump: unknown component"},
        {R"("components": {"Lamp": {"powr": 1}})", ": /children/bad/components/Lamp/powr: unknown field"},
        {R"("components": {"Lamp": {"power": "1"}})", ": /children/bad/components/Lamp/power: expected a whole"},
        {R"("components": {"Lamp": {"twin": "lost"}})", ": /children/bad/components/Lamp/twin: no object"},
        {R"("components": {"Lamp": {"onclick": "Lamp.Fly"}})", ": /children/bad/components/Lamp/onclick: Lamp has no"},
        {R"("use": "Test/Nothing")", "/bad: cannot use"},
        {R"("use": "Test/Broken")", "/bad > Test/Broken.template.json"},
        {R"("layer": )", ": [json"},
    };
    // With all other resources removed, the bake check has just the broken template to report on.
    for (const std::string& path : Resources::List()) Resources::Remove(path);
    for (const auto& [member, message] : cases) {
        PutAsset("Test/Broken", "template.json", std::string(R"({"children": [{"name": "bad", )") + member + "}]}");
        const LogCapture log;
        bake::CheckTemplates();
        EXPECT_TRUE(log.Contains(std::string("Test/Broken.template.json") + message)) << member;
        EXPECT_EQ(Scene::ObjectCount(), 0) << member;
    }
}

}  // namespace
}  // namespace kv
