#pragma once

#include "vehicles/WheelVehicle.h"
#include "vehicles/timing/GhostRun.h"

namespace kv::VehicleBehaviour {

/// Plays a saved run on the game's clock, which a pause stops, with a glass copy of the player's car that touches
/// nothing.
///
///     "Ghost": {"saveFileNames": ["player"]}      // it starts with the first of these that can be read
class Ghost final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void Update() override;

    /// A file that is missing or damaged leaves no ghost.
    void LoadData(const std::string& carName);
    [[nodiscard]] bool Exists() const { return data.has_value(); }
    /// Null until it has first been shown; inactive while it is not.
    [[nodiscard]] WheelVehicle* Car() const { return car; }

    void RestartGhost();

private:
    void MakeCar();
    void Hide() const;

    std::vector<std::string> saveFileNames;
    std::optional<GhostRun> data;
    std::optional<float> startTime;  ///< Game seconds; while it runs.
    Handle<WheelVehicle> car;
};

}  // namespace kv::VehicleBehaviour
