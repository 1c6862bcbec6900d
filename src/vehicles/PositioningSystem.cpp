/*
 * Keeps the race's cars sorted by how far they have come along the circuit, so that a car's place
 * is simply its index in that list. The list is filled once at start and sorted again at each
 * update, so a place asked for in between is the one from the last sort.
 */
#include "vehicles/PositioningSystem.h"

#include <algorithm>

#include "platform/core/Published.h"
#include "platform/core/SafeSort.h"
#include "platform/scene/Fields.h"
#include "vehicles/GameController.h"
#include "vehicles/PositioningCar.h"
#include "vehicles/RaceSetup.h"

namespace kv {

PositioningSystem* PositioningSystem::Instance() {
    return Published<PositioningSystem>::Get();
}

const WaypointCircuit& PositioningSystem::PositioningAndAiPath() {
    return *Instance()->circuit;
}

int PositioningSystem::LapsCount() {
    return std::max(1, RaceSetup::Current().lapsCount);
}

void PositioningSystem::Describe(Fields& fields) {
    fields.Required("PositioningAndAiPath", circuit);
}

void PositioningSystem::OnCreate() {
    Published<PositioningSystem>::Set(*this);
}

void PositioningSystem::OnStart() {
    for (const WheelVehicle* car : GameController::AllCars()) orderedCars.emplace_back(PositioningCar::Of(*car));
}

void PositioningSystem::Update() {
    // Emptied handles must leave before the sort, because its comparison dereferences both sides.
    std::erase(orderedCars, nullptr);
    SafeSort(orderedCars, [](const PositioningCar* a, const PositioningCar* b) {
        return a->ProgressDistance() > b->ProgressDistance();
    });
}

int PositioningSystem::GetCarPos(const PositioningCar& car) const {
    const auto place = std::find(orderedCars.begin(), orderedCars.end(), &car);
    return place == orderedCars.end() ? -1 : static_cast<int>(place - orderedCars.begin());
}

}  // namespace kv
