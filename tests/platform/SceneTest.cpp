/*
 * Runs small scenes on a test engine and checks callback order, destruction, handles, routines,
 * time, parenting and scene changes. Components under test append their callbacks as words to one
 * journal string owned by the fixture, and taking the journal also empties it, so each comparison
 * sees what was written since the last one. Objects that may die during a test are held through
 * handles and tested before use.
 */
#include "platform/scene/Scene.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"
#include "support/Near.h"
#include "support/TestEngine.h"

namespace kv {
namespace {

/// Writes each of its callbacks into a shared journal.
class Probe : public Component {
public:
    Probe(std::string& journal, std::string label) : journal(journal), label(std::move(label)) {}

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void PhysicsStep() override { Note("step"); }
    void Update() override { Note("update"); }
    void AfterUpdate() override { Note("after"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    Routine Count() {
        Note("0");
        co_await NextPhysicsStep();
        Note("1");
        co_await NextFrame();
        Note("2");
        co_await Seconds(1);
        Note("3");
    }

    std::function<void(std::string_view)> onNote;

private:
    void Note(const char* what) {
        // The word is written before the hook runs, because the hook may destroy the object this
        // probe sits on.
        journal += label + what + ' ';
        if (onNote) onNote(what);
    }

    std::string& journal;
    std::string label;
};

// A lower order runs first: with -1 the child's probe is created, started, stepped and updated
// before its parent's, although it was added later. Teardown does not follow this order, as the
// end of the lifecycle test shows.
struct EarlyProbe : Probe {
    using Probe::Probe;
    static constexpr int kOrder = -1;
};

struct SceneTest : testing::Test {
    std::string Taken() { return std::exchange(journal, {}); }
    // A frame of 0.02 s holds exactly one physics step, so "step" appears once per enabled probe.
    std::string OneStepFrame() {
        engine.RunFrames(1, 0.02);
        return Taken();
    }

    // Declared before the engine, so it is destroyed after it: probes keep a reference to this
    // string and may still write while the engine shuts down.
    std::string journal;
    TestEngine engine;
};

TEST_F(SceneTest, CallbacksRunInTheLifecycleOrder) {
    SceneObject& parent = SceneObject::Create("parent");
    parent.SetActive(false);
    parent.Add<Probe>(journal, "a.");
    SceneObject::Create("child", &parent).Add<EarlyProbe>(journal, "b.");
    // Under an inactive parent not even OnCreate runs, for the parent's own probe or for the
    // child's.
    EXPECT_EQ(OneStepFrame(), "");

    parent.SetActive(true);
    // Creation and enabling happen inside SetActive, before any frame; OnStart waits for the next
    // frame and is not repeated when a component is enabled again.
    EXPECT_EQ(Taken(), "b.create b.enable a.create a.enable ");
    EXPECT_EQ(OneStepFrame(), "b.start a.start b.step a.step b.update a.update b.after a.after ");

    parent.Get<Probe>()->SetEnabled(false);
    EXPECT_EQ(OneStepFrame(), "a.disable b.step b.update b.after ");
    parent.Get<Probe>()->SetEnabled(true);
    EXPECT_EQ(OneStepFrame(), "a.enable b.step a.step b.update a.update b.after a.after ");

    parent.Destroy();
    // Both objects are disabled before either is destroyed, and neither gets a step or update in
    // that frame.
    EXPECT_EQ(OneStepFrame(), "a.disable b.disable a.destroy b.destroy ");
}

// Each round destroys the parent from inside a different callback of the child's probe, "1" being
// a note from within the routine. The scene has to survive losing the object whose code is
// running.
TEST_F(SceneTest, AnyCallbackMayDestroyItsOwnParent) {
    for (const std::string_view fatal :
         {"create", "enable", "start", "step", "update", "after", "1", "disable", "destroy"}) {
        SceneObject& parent = SceneObject::Create("parent");
        parent.SetActive(false);
        const Handle probe(SceneObject::Create("child", &parent).Add<Probe>(journal, ""));
        probe->onNote = [&](std::string_view what) {
            if (what == fatal) parent.Destroy();
        };
        parent.SetActive(true);
        if (probe) probe->StartRoutine(probe->Count());
        engine.RunFrames(2);
        // The "disable" and "destroy" rounds reach this point with a live probe, as nothing has
        // triggered those callbacks yet; destroying the probe does.
        if (probe) probe->Destroy();

        const std::string notes = Taken();
        // "destroy " has 8 characters, so finding the first one at size - 8 means that it was
        // noted once and as the last word.
        EXPECT_EQ(notes.find("destroy"), notes.size() - 8) << fatal << ": " << notes;
        EXPECT_EQ(Scene::ObjectCount(), 0) << fatal;
    }
}

TEST_F(SceneTest, AStaleHandleReadsAsMissingAlsoWhenItsSlotIsReused) {
    const Handle object(SceneObject::Create("old"));
    const Handle probe(object->Add<Probe>(journal, ""));
    object->DestroyAfter(0.5f);
    engine.RunFor(0.4);
    EXPECT_TRUE(object);
    engine.RunFor(0.2);
    // Several new objects make it likely that the freed slots are taken again; the old handles
    // must not come to life with them.
    for (int i = 0; i < 4; ++i) SceneObject::Create("new");
    EXPECT_FALSE(object);
    EXPECT_FALSE(probe);
}

TEST_F(SceneTest, ARoutineWaitsForStepsFramesAndGameTimeAndEndsWithItsObject) {
    Probe& probe = SceneObject::Create("object").Add<Probe>(journal, "");
    // Disabling the component silences its frame callbacks, leaving the routine's notes alone in
    // the journal. The routine itself keeps running on a disabled component.
    probe.SetEnabled(false);
    Taken();
    probe.StartRoutine(probe.Count());
    // StartRoutine runs the body up to its first wait at once. After that each frame step resumes
    // one wait, so "2" needs a second frame.
    EXPECT_EQ(Taken(), "0 ");
    EXPECT_EQ(OneStepFrame(), "1 ");
    EXPECT_EQ(OneStepFrame(), "2 ");
    // At half speed the one-second wait takes 2 real seconds: 1.9 give 0.95 of game time, too
    // little, and 0.2 more give 1.05.
    Time::SetScale(0.5f);
    engine.RunFor(1.9);
    EXPECT_EQ(Taken(), "");
    engine.RunFor(0.2);
    EXPECT_EQ(Taken(), "3 ");

    probe.StartRoutine(probe.Count());
    // Deactivating the object ends the routine for good. The 3 seconds that follow are 1.5 of game
    // time, enough for every later note if it had merely been paused.
    probe.Object().SetActive(false);
    probe.Object().SetActive(true);
    engine.RunFor(3);
    EXPECT_EQ(Taken(), "0 ");
}

TEST_F(SceneTest, ALongFrameIsCapped) {
    engine.RunFrames(1, 10);
    EXPECT_FLOAT_EQ(Time::Now(), Time::kMaxFrame);
    EXPECT_FLOAT_EQ(Time::Real(), 10);
}

TEST_F(SceneTest, AChildKeepsItsWorldPoseExactlyAndThenFollowsItsParent) {
    SceneObject& parent = SceneObject::Create("parent");
    parent.SetPose({5, 0, 0}, Euler(0, 90, 0));
    SceneObject& child = SceneObject::Create("child");
    child.SetPosition({7.1f, 0.3f, 0});
    child.SetParent(&parent);
    // Compared exactly, so taking a parent must not push the world position through a rounding
    // conversion to local and back.
    EXPECT_EQ(child.Position(), Vec3(7.1f, 0.3f, 0));
    // Turned by 90 degrees, the parent's z axis points along world x, so the offset of 2.1 in x
    // becomes 2.1 in local z. With the turn undone below, the same local offset lies along world
    // z.
    EXPECT_TRUE(Near(child.LocalPosition(), {0, 0.3f, 2.1f}));

    parent.SetRotation(kNoRotation);
    EXPECT_TRUE(Near(child.Position(), {5, 0.3f, 2.1f}));
    EXPECT_TRUE(Near(child.Forward(), kLeft));
}

TEST_F(SceneTest, MovingManyAtOnceIsMovingThemInTurn) {
    const auto outcome = [](bool atOnce) {
        SceneObject& from = SceneObject::Create("from");
        from.SetPose({1, 2, 3}, Euler(0, 30, 0));
        SceneObject& to = SceneObject::Create("to");
        to.SetPose({-4, 0, 1}, Euler(10, 0, 0));
        SceneObject::Create("there", &to);
        std::vector<SceneObject*> children;
        for (int i = 0; i < 6; ++i) {
            children.push_back(&SceneObject::Create(std::to_string(i), &from));
            children.back()->SetLocalPosition({i * 0.7f, 0.1f, -i * 1.1f});
        }
        SceneObject& loose = SceneObject::Create("loose");
        loose.SetPosition({9, 9, 9});
        // Covers the awkward input: child 4 is listed twice, the second time already under its new
        // parent, and one object has no parent at all.
        const std::vector<SceneObject*> moving{children[4], &loose, children[1], children[4], children[5]};
        if (atOnce) {
            SceneObject::SetParentOfAll(moving, &to);
        } else {
            for (SceneObject* object : moving) object->SetParent(&to);
        }
        std::string text;
        for (const SceneObject* parent : {&from, &to}) {
            for (const SceneObject* child : parent->Children()) {
                // The default float format prints enough digits to tell any two values apart, so
                // this text compares order and positions exactly.
                text += fmt::format("{}: {} {} {}, ", child->name, child->Position().x, child->Position().y,
                                    child->Position().z);
            }
            text += "| ";
        }
        from.Destroy();
        to.Destroy();
        return text;
    };
    EXPECT_EQ(outcome(true), outcome(false));
}

TEST_F(SceneTest, AHeldSceneTakesOverOnlyWhenAllowed) {
    PutAsset("Scenes/Next", "scene.json", R"({"children": [{"name": "new"}]})");
    const Handle old(SceneObject::Create("old"));
    Scene::KeepAcrossScenes(SceneObject::Create("kept"));
    Scene::LoadHeld("Next");
    engine.RunFor(1);
    EXPECT_TRUE(old);
    // While held, progress stops at 0.9 and the old scene stays alive, however long the engine
    // runs.
    EXPECT_FLOAT_EQ(Scene::LoadProgress(), 0.9f);

    Scene::AllowActivation();
    engine.RunFrames(1);
    EXPECT_FALSE(old);
    EXPECT_EQ(Scene::Name(), "Next");
    EXPECT_TRUE(Scene::Find("kept"));
    EXPECT_TRUE(Scene::Find("new")->IsActive());
    // The outermost JSON object stands for the scene itself, so its children become objects
    // without a parent.
    EXPECT_EQ(Scene::Find("new")->Parent(), nullptr);
    EXPECT_EQ(Time::SinceSceneLoad(), 0);
}

}  // namespace
}  // namespace kv
