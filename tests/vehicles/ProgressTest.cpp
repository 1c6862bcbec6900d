#include "model/SceneType.h"
#include "platform/scene/Template.h"
#include "vehicles/Paddock.h"
#include "vehicles/PositioningCar.h"
#include "vehicles/PositioningSystem.h"
#include "vehicles/WheelVehicle.h"

namespace kv {
namespace {

/// A straight route along z, from 0 to 100, that does not come back to its start.
class Progress : public Paddock {
protected:
    Progress() {
        SetCurrentSceneType(SceneType::IsRacing);
        PutAsset("Test/Straight", "template.json", R"({"components": {
            "WaypointCircuit": {"Points": [[0, 0, 0], [0, 0, 100]], "SmoothRoute": false},
            "PositioningSystem": {"PositioningAndAiPath": "."}}})");
        Instantiate("Test/Straight");
    }

    static PositioningCar& CarAt(Vec3 ground) {
        WheelVehicle& car = *ResourcesManager::LoadRaceCar("acar2", std::nullopt)->Object().Get<WheelVehicle>();
        car.SetPosition(ground + kUp * car.AllWheels()[0]->radius, kNoRotation);
        return car.Object().Add<PositioningCar>();
    }
};

TEST_F(Progress, ACarGainsWhatItPassesAndNothingWhereAllOfTheRouteLooksPassed) {
    const struct { float z, least, most; } rows[] = {{10, 9, 13}, {150, 0, 0}};
    for (const auto& [z, least, most] : rows) {
        PositioningCar& progress = CarAt({0, 0, z});
        engine.RunFor(0.5);
        EXPECT_GE(progress.ProgressDistance(), least) << z;
        EXPECT_LE(progress.ProgressDistance(), most) << z;
        EXPECT_EQ(progress.CurrentLap(), 1) << z;
        EXPECT_FALSE(progress.IsFinished()) << z;
        progress.Object().Get<WheelVehicle>()->pno().SelfDestroy();
    }
}

}  // namespace
}  // namespace kv
