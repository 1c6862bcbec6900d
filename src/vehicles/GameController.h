#pragma once

#include <string>
#include <vector>

#include "vehicles/WheelVehicle.h"

namespace kv {

/// Runs one race, as RaceSetup describes it. It lives in the level's race set-up, beside a PositioningSystem.
///
///     "GameController": {"CarPositions": ["start0", "start1", "start2", "start3"]}      // the player's is the last
class GameController final : public Component {
public:
    // Outcomes of a rewarded ad or a paid recharge.
    static constexpr int kRewardEarned = 1;
    static constexpr int kAdClosed = 2;

    /// Null outside a race.
    [[nodiscard]] static GameController* Instance();
    [[nodiscard]] static WheelVehicle* PlayerCar() { return WheelVehicle::PlayerCar(); }
    /// The computer cars.
    [[nodiscard]] static std::vector<WheelVehicle*> AllCars();
    [[nodiscard]] static bool InGameScene() { return Instance() != nullptr; }
    [[nodiscard]] static bool InPause();
    [[nodiscard]] static bool RaceIsEnded();
    /// Of one computer car: a draw around the map's strength, wider on the stronger maps.
    [[nodiscard]] static int OpponentStrength(int mapStrength);
    /// The race takes it up in its next frame: the controls return, and a reward refills the player's boost.
    static void EarnReward(int success);

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void PhysicsStep() override;
    void Update() override;

    /// From now on the computer drives the player's car.
    static void HandOverToComputer();
    /// Announces the player's place, once.
    void EndGame();

    Signal<> FixedUpdateAction;

private:
    /// Null when there is no such car.
    WheelVehicle* SpawnCar(const std::string& carName, std::string objectName, const SceneObject& start);
    void SpawnOpponents();
    void OnCarFinished(const WheelVehicle& car);
    Routine RefillBoost(Handle<WheelVehicle> car);

    std::vector<Handle<SceneObject>> carPositions;
    std::vector<Handle<WheelVehicle>> opponents;
    bool ended = false;
};

}  // namespace kv
