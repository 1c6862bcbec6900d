#include "model/SceneType.h"
#include "platform/scene/Template.h"
#include "vehicles/Paddock.h"
#include "vehicles/WheelVehicle.h"
#include "vehicles/timing/Ghost.h"
#include "vehicles/timing/GhostRun.h"

namespace kv {
namespace {

using VehicleBehaviour::Ghost;
using VehicleBehaviour::GhostRun;

/// A circuit of two checkpoints, the first listed again as the last, that times every car.
class Checkpoints : public Paddock {
protected:
    static constexpr Vec3 kAway{0, 0, -100};

    Checkpoints() {
        SetCurrentSceneType(SceneType::IsRacing);
        PutAsset("Test/Timed", "template.json", R"({"name": "timing",
            "components": {"RaceTrackCheckpointsManager": {"checkPoints": ["cp0", "cp1", "cp0"]}},
            "children": [
              {"name": "cp0", "position": [0, 2, 0], "components": {
                "BoxCollider": {"size": [28, 16, 2], "isTrigger": true}, "CheckPointEvent": {"cpManager": "timing"}}},
              {"name": "cp1", "position": [0, 2, 100], "components": {
                "BoxCollider": {"size": [28, 16, 2], "isTrigger": true}, "CheckPointEvent": {"cpManager": "timing"}}}
            ]})");
        Instantiate("Test/Timed");
        car.Object().name = "racer";
    }

    /// Puts the car into a checkpoint and out again, a second later.
    void Pass(float z) {
        engine.RunFor(1);
        car.SetPosition({0, car.AllWheels()[0]->radius, z}, kNoRotation);
        engine.RunFrames(3);
        car.SetPosition(kAway, kNoRotation);
        engine.RunFrames(3);
    }

    WheelVehicle& car = *ResourcesManager::LoadRaceCar("acar2", std::nullopt)->Object().Get<WheelVehicle>();
};

TEST_F(Checkpoints, ARunInOrderIsSavedUnderTheCarsNameAndEveryPassOfTheStartBeginsTheNext) {
    car.SetPosition(kAway, kNoRotation);
    Pass(100);  // before the start: nothing
    Pass(0);
    Pass(0);  // the start again, before the second checkpoint: the run goes on
    EXPECT_EQ(GhostRun::Load("racer"), std::nullopt);

    Pass(100);
    Pass(0);
    const std::optional<GhostRun> first = GhostRun::Load("racer");
    ASSERT_TRUE(first.has_value());
    EXPECT_NEAR(first->duration, 3.6f, 0.1f);
    EXPECT_EQ(first->freq, 10);

    Pass(100);
    Pass(0);
    const std::optional<GhostRun> second = GhostRun::Load("racer");
    ASSERT_TRUE(second.has_value());
    EXPECT_NEAR(second->duration, 2.4f, 0.1f);
}

/// Runs the game for that long with the clock stopped, as a paused race does.
void Pause(TestEngine& engine, double seconds) {
    Time::SetScale(0);
    engine.RunFor(seconds);
    Time::SetScale(1);
}

TEST_F(Checkpoints, APauseIsNoPartOfARunAndItsGhostWaitsItOut) {
    car.SetPosition(kAway, kNoRotation);
    Pass(0);
    Pause(engine, 20);
    Pass(100);
    Pass(0);
    std::optional<GhostRun> run = GhostRun::Load("racer");
    ASSERT_TRUE(run.has_value());
    const float samplePeriod = 1.0f / static_cast<float>(run->freq);
    EXPECT_NEAR(run->duration, static_cast<float>(run->data.size()) * samplePeriod, samplePeriod);

    // A run straight along z at 10 units a second.
    for (std::size_t i = 0; i < run->data.size(); ++i) run->data[i].position = {0, 1, static_cast<float>(i)};
    ASSERT_TRUE(run->Save("racer"));
    Ghost& ghost = SceneObject::Create("ghost player").Add<Ghost>();
    ghost.LoadData("racer");
    ghost.RestartGhost();
    engine.RunFor(1);
    ASSERT_NE(ghost.Car(), nullptr);
    const Vec3 before = ghost.Car()->Object().Position();
    Pause(engine, 3);
    EXPECT_EQ(ghost.Car()->Object().Position(), before);
    engine.RunFor(1);
    EXPECT_NEAR(ghost.Car()->Object().Position().z, before.z + 10, 1);
    engine.RunFor(run->duration - 2 + samplePeriod);
    EXPECT_FALSE(ghost.Car()->Object().IsActive());
}

TEST_F(Checkpoints, AGhostGoesAtTheEndOfItsRunOrOfItsSamplesWhicheverComesFirst) {
    constexpr int kSamples = 30;  // 3 s, along z at 10 units a second
    struct Case {
        float duration;
        float end;
    };
    // A run longer than its recorder took, as a file of an older game may be; and one that its samples outlast.
    for (const auto [duration, end] : {Case{12.5f, 3}, Case{2.5f, 2.5f}}) {
        GhostRun run{.duration = duration, .freq = 10};
        for (int i = 0; i < kSamples; ++i) run.data.push_back({.position = {0, 1, static_cast<float>(i)}});
        ASSERT_TRUE(run.Save("racer"));
        Ghost& ghost = SceneObject::Create("ghost player").Add<Ghost>();
        ghost.LoadData("racer");
        ghost.RestartGhost();
        engine.RunFor(end - 0.15);
        ASSERT_NE(ghost.Car(), nullptr);
        EXPECT_TRUE(ghost.Car()->Object().IsActive()) << duration;
        EXPECT_NEAR(ghost.Car()->Object().Position().z, 10 * (end - 0.15), 0.5) << duration;
        engine.RunFor(0.2);
        EXPECT_FALSE(ghost.Car()->Object().IsActive()) << duration;
        ghost.Car()->Object().Destroy();
        ghost.Object().Destroy();
    }
}

}  // namespace
}  // namespace kv
