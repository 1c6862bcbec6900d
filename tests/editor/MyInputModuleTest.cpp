/*
 * Drives a simulated pointer over two nested interface areas, and over colliders in the scene, and
 * checks which object gets which event and in what order. The handler components append
 * "object.event " to one string of the fixture, so a single comparison covers receivers, order and
 * events that must not come. Taken() empties that string as it returns it, so each check sees what
 * came since the one before. The second fixture adds a camera with a raycaster and compares the
 * module's hit list with a direct cast.
 */
#include "editor/MyInputModule.h"

#include <gtest/gtest.h>

#include "editor/MyPhysicsRaycaster.h"
#include "platform/core/Time.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Graphic.h"
#include "platform/gui/events/Handlers.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "support/Pointer.h"

namespace kv {
namespace {

/// Writes the events that it gets into a shared line.
struct Recorder : Component {
    explicit Recorder(std::string& line) : line(line) {}
    void Note(const std::string& event) const { line += Object().name + '.' + event + ' '; }
    std::string& line;
};

struct Clicks : Recorder, IPointerDown, IPointerUp, IPointerClick {
    using Recorder::Recorder;
    // The button shows in the press alone: releases and clicks read the same for each button.
    void OnPointerDown(PointerEvent& event) override { Note(event.IsLeft() ? "down" : "otherDown"); }
    void OnPointerUp(PointerEvent&) override { Note("up"); }
    void OnPointerClick(PointerEvent& event) override { Note("click" + std::to_string(event.clickCount)); }
};

struct Drags : Recorder, IBeginDrag, IDrag, IEndDrag, IDrop {
    using Recorder::Recorder;
    void OnBeginDrag(PointerEvent&) override { Note("begin"); }
    void OnDrag(PointerEvent&) override { Note("drag"); }
    void OnEndDrag(PointerEvent&) override { Note("end"); }
    void OnDrop(PointerEvent&) override { Note("drop"); }
};

struct Hovers : Recorder, IPointerEnter, IPointerExit {
    using Recorder::Recorder;
    void OnPointerEnter(PointerEvent&) override { Note("enter"); }
    void OnPointerExit(PointerEvent&) override { Note("exit"); }
};

// The centre of both areas. The cell reaches 50 to each side and the list 200, so a point 150 to
// the right is off the cell but still on the list.
constexpr Vec2 kMiddle{640, 360};

class PointerEvents : public testing::Test {
protected:
    SceneObject& Area(std::string name, SceneObject& parent, float side) {
        SceneObject& object = SceneObject::Create(std::move(name), &parent);
        object.Add<UiRect>().SetSize({side, side});
        object.Add<NonDrawingGraphic>();
        return object;
    }
    std::string Taken() { return std::exchange(line, ""); }

    // The order of these members matters: they are built from the top down, so the engine exists
    // before the first object is created, and destroyed from the bottom up, so the string outlives
    // the engine.
    std::string line;
    TestEngine engine;
    Pointer pointer{engine};
    MyInputModule& module = SceneObject::Create("input").Add<MyInputModule>();
    SceneObject& canvas = SceneObject::Create("canvas").Add<Canvas>().Object();
    SceneObject& list = Area("list", canvas, 400);
    SceneObject& cell = Area("cell", list, 100);
};

TEST_F(PointerEvents, AMoveBelowTheThresholdClicksAndOnePastItDrags) {
    cell.Add<Clicks>(line);
    list.Add<Drags>(line);
    pointer.Drag(kMiddle, kMiddle + Vec2(5, 0), 1);
    EXPECT_EQ(Taken(), "cell.down cell.up cell.click1 ");
    // The cell takes the press but the list takes the drag, so the cell gets its release as soon
    // as the drag begins, and no click follows.
    pointer.Drag(kMiddle, kMiddle + Vec2(20, 0), 2);
    EXPECT_EQ(Taken(), "cell.down list.begin cell.up list.drag list.drag list.drop list.end ");
}

TEST_F(PointerEvents, ADraggedObjectKeepsItsOwnPressUntilTheRelease) {
    cell.Add<Clicks>(line);
    cell.Add<Drags>(line);
    list.Add<Drags>(line);
    // Here one object has both press and drag, so its release waits for the real one. That happens
    // off the cell, so the list gets the drop, ahead of the cell's end of drag.
    pointer.Drag(kMiddle, kMiddle + Vec2(150, 0), 1);
    EXPECT_EQ(Taken(), "cell.down cell.begin cell.drag cell.up list.drop cell.end ");
}

TEST_F(PointerEvents, QuickPressesCountUpEvenWhilePaused) {
    cell.Add<Clicks>(line);
    Time::SetScale(0);
    for (const auto& [apart, count] : {std::pair{1.0, "1"}, {0.25, "2"}, {0.25, "3"}, {0.35, "1"}}) {
        // The gap is measured in real time, as the scale is 0. Gaps of 0.25 raise the count to 2
        // and 3, while 0.35 starts again at 1.
        engine.RunFrames(1, apart - 3 * TestEngine::kFrame);
        pointer.Tap(kMiddle);
        EXPECT_EQ(Taken(), std::string("cell.down cell.up cell.click") + count + ' ');
    }
}

TEST_F(PointerEvents, TheRightButtonClicksToo) {
    cell.Add<Clicks>(line);
    pointer.Press(kMiddle, KeyCode::MouseRight);
    pointer.Release(KeyCode::MouseRight);
    EXPECT_EQ(Taken(), "cell.otherDown cell.up cell.click1 ");
}

TEST_F(PointerEvents, AParentStaysEnteredWhileThePointerIsOverItsChild) {
    cell.Add<Hovers>(line);
    list.Add<Hovers>(line);
    pointer.MoveTo(kMiddle);
    pointer.MoveTo(kMiddle + Vec2(150, 0));
    EXPECT_EQ(Taken(), "cell.enter list.enter cell.exit ");
    // Switching the module off must send the exit that is still owed to the list.
    module.SetEnabled(false);
    EXPECT_EQ(Taken(), "list.exit ");
}

TEST_F(PointerEvents, WhatIsDestroyedUnderAPressGetsNothingMore) {
    cell.Add<Clicks>(line);
    cell.Add<Drags>(line);
    pointer.Press(kMiddle);
    cell.Destroy();
    // A move of 30 would begin a drag if the cell still existed, since 20 does so above.
    pointer.MoveTo(kMiddle + Vec2(30, 0));
    pointer.Release();
    EXPECT_EQ(Taken(), "cell.down ");
}

class PointerIntoTheScene : public PointerEvents {
protected:
    // Runs after the member initialisers, so the camera joins the eye after the raycaster.
    PointerIntoTheScene() { eye.Add<Camera>(); }

    static void Cube(std::string name, Vec3 position) {
        SceneObject& cube = SceneObject::Create(std::move(name));
        cube.SetPosition(position);
        cube.Add<BoxCollider>();
    }
    static std::string Names(const std::vector<RaycastResult>& results) {
        std::string names;
        for (const RaycastResult& result : results) names += result.object->name + ' ';
        return names;
    }

    SceneObject& eye = SceneObject::Create("eye");
    MyPhysicsRaycaster& raycaster = eye.Add<MyPhysicsRaycaster>();
};

TEST_F(PointerIntoTheScene, EmptySkyIsTheCameraItself) {
    // The list begins at x = 440, so this point meets no interface area. With no collider hit
    // either, the raycaster reports its own object at distance 10.
    pointer.MoveTo({100, 360});
    ASSERT_EQ(Names(module.LastRaycastResults()), "eye ");
    EXPECT_EQ(module.LastRaycastResults()[0].distance, 10);
    EXPECT_LT(MyPhysicsRaycaster::LastRay().direction.x, -0.5f);
}

TEST_F(PointerIntoTheScene, ThePointerSeesTheNearerOfLevelHitsAndADirectCastTheHigher) {
    // "near" and "high" differ by 0.05 in depth. The direct cast treats them as level and puts the
    // higher first, but the module goes by distance. "far" is the highest of all and still comes
    // last, as it is not level with them.
    Cube("far", {0, 0.3f, 20});
    Cube("high", {0, 0.2f, 10.05f});
    Cube("near", {0, 0, 10});
    pointer.MoveTo(kMiddle);
    EXPECT_EQ(Names(module.LastRaycastResults()), "cell list near high far ");

    raycaster.SetEnabled(false);
    std::vector<RaycastResult> direct;
    raycaster.Raycast(kMiddle, direct);
    EXPECT_EQ(Names(direct), "high near far ");
}

}  // namespace
}  // namespace kv
