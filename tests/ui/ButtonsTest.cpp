/*
 * Presses buttons built from small templates and checks their looks and their clicks. One
 * table-driven test covers four kinds of button through a shared look function; the others cover
 * the button that passes clicks on and the scale of the canvas.
 */
#include "ui/Buttons.h"

#include <gtest/gtest.h>

#include "platform/device/Application.h"
#include "platform/gui/Canvas.h"
#include "platform/scene/Template.h"
#include "support/Pointer.h"

namespace kv {
namespace {

// Each look turns the face into one number, so colour, size and visibility can share a table. They
// capture nothing, which lets them convert to plain function pointers.
TEST(Buttons, EachShowsItsPressUntilTheReleaseAndTakesOnlyTheFirstOfTwoQuickTaps) {
    using Look = float (*)(const UiImage&);
    const Look red = [](const UiImage& face) { return face.color.r; };
    const Look scale = [](const UiImage& face) { return face.Object().LocalScale().x; };
    const Look shown = [](const UiImage& face) { return face.IsRunning() ? 1.0f : 0.0f; };
    const struct {
        std::string component;
        Look look;
        float pressed, released;
    } cases[] = {
        {R"("Button2D": {"image": "face", "onHover": "Lighter"})", red, 0.75f, 0.5f},
        {R"("Button2D": {"image": "face", "onHover": "Scale"})", scale, 1.15f, 1},
        {R"("ButtonPC": {"highlight": "face"})", shown, 1, 0},
        {R"("StartMenuButton": {})", red, 0.7f, 0.5f},
    };
    for (const auto& [component, look, pressed, released] : cases) {
        SCOPED_TRACE(component);
        // A new engine for each case: the template's name is used again, and no earlier button or
        // tap may be left over.
        TestEngine engine;
        Pointer pointer(engine);
        // The component under test is spliced in between the others, so each table entry is a bare
        // JSON member without a comma. The face starts at red 0.5, the released value of the
        // colour cases.
        PutAsset("Test/Button", "template.json",
                 R"({"components": {"Canvas": {}, "MyInputModule": {}, "NonDrawingGraphic": {}, )" + component +
                     R"(}, "children": [{"name": "face", "components": {"Image": {"color": [0.5, 0, 0]}}}]})");
        const SceneObject& button = *Instantiate("Test/Button");
        const UiImage& face = *button.FindChild("face")->Get<UiImage>();
        int clicks = 0;
        button.Get<ClickButton>()->onclick.Connect([&](float) { ++clicks; });
        // The second tap comes too soon to count as a click, yet the face has to answer it like
        // the first.
        for (int tap = 0; tap < 2; ++tap) {
            pointer.Press({100, 100});
            EXPECT_FLOAT_EQ(look(face), pressed);
            pointer.Release();
            EXPECT_FLOAT_EQ(look(face), released);
        }
        EXPECT_EQ(clicks, 1);
    }
}

// Unlike the buttons above, this one has no guard against quick taps: two taps give two clicks.
// The toolkit button calls it by the name in the template.
TEST(Buttons, TopButtonPassesEveryClickOfItsToolkitButtonOn) {
    TestEngine engine;
    Pointer pointer(engine);
    PutAsset("Test/TopButton", "template.json",
             R"({"components": {"Canvas": {}, "MyInputModule": {}, "NonDrawingGraphic": {},
                 "Button": {"onclick": "TopButton.Clicked"}, "TopButton": {}}})");
    int clicks = 0;
    Instantiate("Test/TopButton")->Get<TopButton>()->onclick.Connect([&](float) { ++clicks; });
    for (int tap = 0; tap < 2; ++tap) {
        pointer.Press({100, 100});
        pointer.Release();
    }
    EXPECT_EQ(clicks, 2);
}

TEST(ScalerUI, CanvasUnitsFollowTheDensityAndShrinkOnASmallScreen) {
    const struct {
        int width, height;
        float dpi;
        Vec2 units;
    } cases[] = {{2400, 1080, 480, {654, 294}}, {1280, 720, 96, {768, 432}}, {1920, 1080, 160, {1152, 648}}};
    for (const auto& [width, height, dpi, units] : cases) {
        const TestEngine engine(Display::None, width, height);
        // Set before the canvas is made, because its size is read straight away, without a frame
        // in between.
        Device::ReplaceDpi(dpi);
        PutAsset("Test/Screen", "template.json", R"({"use": "Theme/Canvas"})");
        // The expected sizes are whole numbers, so half a unit is allowed for the rounding.
        EXPECT_LT(Distance(Instantiate("Test/Screen")->Get<Canvas>()->Size(), units), 0.5f) << width;
    }
}

}  // namespace
}  // namespace kv
