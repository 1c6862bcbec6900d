#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace kv {

class PositioningCar;
class WaypointCircuit;

/// Holds the race's circuit and ranks the computer cars along it.
///
///     "PositioningSystem": {"PositioningAndAiPath": "circuit"}
class PositioningSystem final : public Component {
public:
    static constexpr int kOrder = -10;

    /// Null outside a race.
    [[nodiscard]] static PositioningSystem* Instance();
    /// Only during a race.
    [[nodiscard]] static const WaypointCircuit& PositioningAndAiPath();
    /// At least 1.
    [[nodiscard]] static int LapsCount();

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void Update() override;

    /// The place among the computer cars, from 0; -1 for any other car.
    [[nodiscard]] int GetCarPos(const PositioningCar& car) const;

private:
    Handle<WaypointCircuit> circuit;
    std::vector<Handle<PositioningCar>> orderedCars;
};

}  // namespace kv
