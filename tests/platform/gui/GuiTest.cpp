/*
 * Builds screens from JSON snippets, sends them input through a pointer helper or pushed key and
 * wheel events, and checks rectangles, text, control values and drawn pixels. The helper that
 * shows a screen wraps the snippets in a canvas of 2 pixels a unit, so authored sizes appear
 * doubled in pixel results. An engine has to exist before a screen is shown, and controls are then
 * looked up by name. Tests that read pixels use a small offscreen display.
 */
#include "platform/gui/Gui.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/ScrollView.h"
#include "platform/gui/Slider.h"
#include "platform/gui/Text.h"
#include "platform/gui/Toggle.h"
#include "platform/gui/UiImage.h"
#include "platform/gui/draw/TextLayout.h"
#include "platform/input/Input.h"
#include "platform/render/Graphics.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/storage/Resources.h"
#include "support/Pointer.h"

namespace kv {
namespace {

/// A canvas of 2 pixels a unit with these children, and an input module.
void ShowScreen(const std::string& children) {
    PutAsset("Test/Screen", "template.json",
             R"({"components": {"Canvas": {"scaleFactor": 2}, "MyInputModule": {}}, "children": [)" + children + "]}");
    // A fatal assertion leaves just this function, which must return void for it; the calling test
    // goes on.
    ASSERT_NE(Instantiate("Test/Screen"), nullptr);
}

// Both lookups are dereferenced directly, so the name must exist in the scene and its object must
// carry a T.
template <class T>
T& The(std::string_view name) {
    return *Scene::Find(name)->Get<T>();
}

TEST(Layout, RectanglesLieWhereTheyAreAuthored) {
    // Pixels are x, y, width and height from the bottom left of a 1280 by 720 screen. Insets run
    // left, top, right, bottom and act along the stretched axes: "Fill" with [1, 2, 3, 4] starts
    // at (2, 8) and is 1280 - 2 - 6 = 1272 wide and 720 - 4 - 8 = 708 high.
    const std::pair<std::string, Rect> cases[] = {
        {R"({"size": [100, 50]})", {540, 310, 200, 100}},
        {R"({"at": "TopRight", "pos": [-10, -5], "size": [40, 20]})", {1180, 670, 80, 40}},
        {R"({"at": "BottomEdge", "size": [0, 30], "inset": 8})", {16, 0, 1248, 60}},
        {R"({"at": "RightEdge", "size": [50, 0], "inset": [0, 10, 0, 30]})", {1180, 60, 100, 640}},
        {R"({"at": "Fill", "inset": [1, 2, 3, 4]})", {2, 8, 1272, 708}},
        {R"({"anchors": [0.5, 0, 1, 0.25], "pivot": [0, 1], "inset": 5})", {650, 10, 620, 160}},
    };
    for (const auto& [authored, pixels] : cases) {
        // A new engine for each case keeps the name "box" unique.
        const TestEngine engine;
        ShowScreen(R"({"name": "box", "components": {"Rect": )" + authored + "}}");
        EXPECT_EQ(The<UiRect>("box").ScreenRect(), pixels) << authored;
    }
}

TEST(Layout, ATurnedAndScaledRectangleIsHitWhereItShows) {
    const TestEngine engine;
    ShowScreen(
        R"({"name": "bar", "rotation": [0, 0, 45], "scale": [2, 2, 1], "components": {"Rect": {"size": [100, 10]}}})");
    // Scaled twice and drawn at 2 pixels a unit, the bar is 400 by 40 pixels around (640, 360).
    // This point lies about 170 pixels along it, inside the half length of 200; the next lies as
    // far off across it, where the half width is 20.
    EXPECT_TRUE(The<UiRect>("bar").Contains({760, 480}));
    EXPECT_FALSE(The<UiRect>("bar").Contains({760, 240}));
}

TEST(Layout, AFlowClosesUpOverHiddenChildrenAndWrapsItsRectangle) {
    TestEngine engine;
    ShowScreen(R"({"name": "grid", "components": {"Rect": {"at": "BottomLeft"},
                                                   "Flow": {"columns": 2, "gap": 5, "padding": 10, "fit": true}},
                   "children": [{"name": "c$i", "repeat": 4, "components": {"Rect": {"size": [20, 20]}}}]})");
    Scene::Find("c1")->SetActive(false);
    engine.RunFrames(1);
    // Three visible children in two columns make two rows: 10 + 20 + 5 + 20 + 10 = 65 each way.
    EXPECT_EQ(The<UiRect>("grid").Size(), Vec2(65, 65));
    // With c1 hidden, c2 moves into the second cell of the top row, (10 + 20 + 5) * 2 = 70 pixels
    // in, and c3 starts the bottom row.
    EXPECT_EQ(The<UiRect>("c2").ScreenRect(), (Rect{70, 70, 40, 40}));
    EXPECT_EQ(The<UiRect>("c3").ScreenRect(), (Rect{20, 20, 40, 40}));
}

TEST(Text, WrapsAtSpacesAndBreaksAWordThatIsTooLong) {
    const TestEngine engine;
    // An empty line counts, a word wider than the 60 units is split, and bytes that are not valid
    // UTF-8 still yield one line.
    const std::pair<std::string, int> cases[] = {
        {"one", 1}, {"one\n\ntwo", 3}, {"brick brick brick", 2}, {"wwwwwwwwwwwwwwwwww", 3}, {"\xff\xe2\x82", 1}};
    for (const auto& [text, lines] : cases) {
        const TextLayout layout = LayOutText(text, {.size = 10, .wrap = true}, {60, 100});
        EXPECT_FLOAT_EQ(layout.blockSize.y, 12.5f * static_cast<float>(lines)) << text;
        EXPECT_LE(layout.blockSize.x, 60) << text;
    }
}

TEST(Text, ShrinksToFitAndIsReportedWhenItCannot) {
    const TestEngine engine;
    ShowScreen(R"({"use": "Theme/Label", "with": {"text": "Shrinks a bit", "textSize": 20, "size": [90, 30]}},
                  {"use": "Theme/Label", "with": {"text": "Far too long for its place", "size": [90, 30]}})");
    // The first label also starts out too wide but fits once shrunk, so it must not be listed.
    EXPECT_EQ(Gui::ClippedTexts(), std::vector<std::string>{"Far too long for its place"});
}

TEST(Text, AMissingFontGlyphOrPictureIsLoggedAndTheScreenStillWorks) {
    TestEngine engine(Display::Offscreen, 320, 180);
    // Capturing starts before the screen is built, since the problems may be logged while it
    // loads.
    const LogCapture log;
    // Four things go wrong at once: a removed font, a picture file holding plain text, a caption
    // glyph that the log reports, and an unknown icon. The button must still take its click.
    Resources::Remove("Fonts/Medium");
    PutAsset("Test/Broken", "png", "no picture");
    ShowScreen(R"({"components": {"Text": {"text": "Plain", "font": "Medium"}, "Image": {"sprite": "Test/Broken"}}},
                  {"use": "Theme/Button", "name": "ok", "with": {"caption": "\u4e16", "icon": "no_such_icon"}})");
    int clicks = 0;
    The<Button>("ok").onclick.Connect([&](float) { ++clicks; });
    Pointer(engine).Tap("ok");
    EXPECT_EQ(clicks, 1);
    for (const char* part : {"Fonts/Medium", "U+4E16", "Test/Broken", "no_such_icon"})
        EXPECT_TRUE(log.Contains(part)) << part;
}

TEST(Controls, ASliderFollowsThePointerAndThenTheArrowKeys) {
    TestEngine engine;
    Pointer pointer(engine);
    ShowScreen(
        R"({"use": "Theme/Slider", "name": "slider", "with": {"size": [122, 36], "min": 10, "max": 20, "value": 10}})");
    float reported = 0;
    The<Slider>("slider").onchange.Connect([&](float value) { reported = value; });
    // The knob's centre travels 200 pixels, from 540 to 740, so 590 is a quarter of the way: 10 +
    // 0.25 * 10 = 12.5.
    pointer.Tap({590, 360});
    EXPECT_FLOAT_EQ(reported, 12.5f);
    // The pointer leaves the slider on both axes, yet the drag keeps hold of it and the value
    // stops at the maximum.
    pointer.Drag({640, 360}, {1200, 100});
    EXPECT_FLOAT_EQ(reported, 20);
    EXPECT_FLOAT_EQ(The<UiRect>("knob").ScreenRect().Center().x, 740);

    // The key stays down. The press itself takes off 1 at once, repeats begin after a delay longer
    // than 0.45 s, and two of them fall within the next 0.3 s.
    Input::Push(KeyEvent{KeyCode::Left, true});
    engine.RunFor(0.45);
    EXPECT_FLOAT_EQ(reported, 19);
    engine.RunFor(0.3);
    EXPECT_FLOAT_EQ(reported, 17);
}

TEST(Controls, AGroupKeepsExactlyOneToggleOn) {
    TestEngine engine;
    Pointer pointer(engine);
    ShowScreen(R"({"name": "group", "components": {"ToggleGroup": {}, "Flow": {}}, "children": [
                   {"use": "Theme/Toggle", "name": "a", "with": {"caption": "A", "on": true}},
                   {"use": "Theme/Toggle", "name": "b", "with": {"caption": "B"}}]})");
    pointer.Tap("B");
    // A second tap would switch off a toggle that stood alone; in a group it has to stay on.
    pointer.Tap("B");
    EXPECT_FALSE(The<Toggle>("a").IsOn());
    EXPECT_TRUE(The<Toggle>("b").IsOn());
}

TEST(Controls, KeysHoldAControlAndTheOneStillHeldTakesOver) {
    // Releasing writes 0 whoever pressed last, so the order of releases and presses shows in the
    // shared value.
    struct Steer : Component, IPointerDown, IPointerUp {
        Steer(int& wheel, int way) : wheel(wheel), way(way) {}
        void OnPointerDown(PointerEvent&) override { wheel = way; }
        void OnPointerUp(PointerEvent&) override { wheel = 0; }
        int& wheel;
        int way;
    };
    // Declared before the engine so that it outlives it: the components hold a reference to it.
    int wheel = 0;
    TestEngine engine;
    ShowScreen(R"({"name": "left", "components": {"HoldKeys": {"keys": ["Left", "A"]}}},
                  {"name": "right", "components": {"HoldKeys": {"keys": ["D"]}}})");
    Scene::Find("left")->Add<Steer>(wheel, -1);
    Scene::Find("right")->Add<Steer>(wheel, 1);
    // A steers left, D takes over while A is still down, and letting go of A must leave the wheel
    // with D.
    for (const auto& [event, expected] :
         {std::pair<KeyEvent, int>{{KeyCode::A, true}, -1}, {{KeyCode::D, true}, 1}, {{KeyCode::A, false}, 1}}) {
        Input::Push(event);
        engine.RunFrames(1);
        EXPECT_EQ(wheel, expected);
    }
    // Hiding a held control releases it at once, without waiting for a frame.
    Scene::Find("right")->SetActive(false);
    EXPECT_EQ(wheel, 0);
}

TEST(Controls, AListCoastsAfterAFlingSpringsBackAndHidesWhatItsMaskCuts) {
    TestEngine engine;
    Pointer pointer(engine);
    ShowScreen(
        R"({"components": {"Rect": {"size": [100, 200]}, "Mask": {}, "Image": {}, "ScrollView": {"content": "list"}},
                   "children": [{"name": "list", "components": {"Rect": {"at": "Top"}, "Flow": {"columns": 1, "fit": true}},
                                 "children": [{"use": "Theme/Button", "name": "row$i", "repeat": 20}]}]})");
    // A reference to the live position, so every later read sees the current scroll.
    const float& scrolled = The<UiRect>("list").position.y;
    // The view is 200 units high and shows 5 rows of 40. All 20 rows take 800, so scrolling ends
    // at 800 - 200 = 600.
    EXPECT_EQ(Gui::VisibleControls().size(), 5);

    pointer.Drag({640, 200}, {640, 400});
    const float atRelease = scrolled;
    engine.RunFor(0.5);
    // The list has to move on by more than 50 units after the pointer let go.
    EXPECT_GT(scrolled, atRelease + 50);

    // Far more wheel travel than the list has, so it must stop exactly at the end.
    Input::Push(WheelEvent{{0, -100}});
    engine.RunFrames(1);
    EXPECT_EQ(scrolled, 600);
    EXPECT_FALSE(Gui::FindControl("row0"));
    pointer.Drag({640, 200}, {640, 500});
    // A drag may pull the list past its end; the spring then brings it back to 600 within a
    // second.
    EXPECT_GT(scrolled, 600);
    engine.RunFor(1);
    EXPECT_FLOAT_EQ(scrolled, 600);
}

TEST(Drawing, ShapesCoverThePixelsThatTheyShould) {
    TestEngine engine(Display::Offscreen, 400, 100);
    ShowScreen(R"({"components": {"Image": {"color": "black"}}},
                  {"components": {"Flow": {}}, "children": [
                   {"components": {"Rect": {"size": [50, 50]}, "Image": {"radius": 20}}},
                   {"components": {"Rect": {"size": [50, 50]}, "Image": {"fill": 0.625, "fillMethod": "Radial"}}},
                   {"components": {"Rect": {"size": [50, 50]}, "Image": {"sprite": "stop"}}},
                   {"components": {"Rect": {"size": [50, 50]}}, "children": [
                    {"components": {"Rect": {"size": [20, 20]}, "Mask": {}},
                     "children": [{"components": {"Rect": {"size": [50, 50]}, "Image": {}}}]}]}]})");
    engine.RunFrames(1);
    const Image screen = Graphics::ReadScreen();
    // Four cells of 100 pixels lie side by side. In the second, centred on (150, 50), a fill of
    // 0.625 covers 225 degrees: going round from +y towards +x, the probes lie at 45 and 194
    // degrees, lit, and at 256 and 315, dark. In the fourth, the mask of 40 pixels begins at x =
    // 330, so 329 is dark although the image inside reaches further.
    const struct {
        int x, y;
        float white;
    } probes[] = {{0, 50, 1},   {50, 50, 1},  {99, 50, 1},  {5, 5, 0},    {95, 95, 0},  {190, 90, 1}, {140, 10, 1},
                  {110, 40, 0}, {110, 90, 0}, {250, 50, 1}, {220, 50, 0}, {330, 50, 1}, {329, 50, 0}};
    for (const auto [x, y, white] : probes) EXPECT_NEAR(screen.Pixel(x, y).r, white, 0.02f) << x << ", " << y;
}

TEST(Drawing, TextSurvivesAFullAtlas) {
    TestEngine engine(Display::Offscreen, 200, 100);
    // The big text is clear: its glyphs take room in the atlas but leave no pixels, so any
    // difference must come from the other elements.
    ShowScreen(R"({"components": {"Image": {}}},
                  {"name": "big", "components": {"Rect": {}, "Text": {"text": "ABCDEFGH", "color": "clear"}}},
                  {"use": "Theme/Label", "with": {"text": "Steady"}})");
    engine.RunFrames(1);
    const Image before = Graphics::ReadScreen();
    // Each size needs a new set of large glyphs, which crowds the atlas while the label's glyphs
    // are still in use.
    for (int size = 100; size < 120; ++size) {
        The<Text>("big").size = static_cast<float>(size);
        engine.RunFrames(1);
        ASSERT_TRUE(Graphics::ReadScreen() == before) << size;
    }
}

}  // namespace
}  // namespace kv
