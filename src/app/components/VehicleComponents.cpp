/*
 * Ties the components for driving, cameras, live play and race timing to their template names. The
 * strings leave out C++ namespaces: three of the classes live in VehicleBehaviour or below it, yet
 * templates name them without it. Two classes of the same name in different namespaces would
 * therefore need different strings.
 */
#include "app/ComponentTables.h"
#include "platform/scene/ComponentTable.h"
#include "vehicles/AIControlBase.h"
#include "vehicles/CameraFollow.h"
#include "vehicles/CarControls.h"
#include "vehicles/EngineSoundManager.h"
#include "vehicles/GameController.h"
#include "vehicles/HeliRotorController.h"
#include "vehicles/LiveCanvas.h"
#include "vehicles/LiveMode.h"
#include "vehicles/MovingShadow.h"
#include "vehicles/NitroCollider.h"
#include "vehicles/PositioningSystem.h"
#include "vehicles/Scenery.h"
#include "vehicles/TrailEmitter.h"
#include "vehicles/WaypointCircuit.h"
#include "vehicles/WheelVehicle.h"
#include "vehicles/timing/CheckpointController.h"
#include "vehicles/timing/Ghost.h"
#include "vehicles/timing/RaceTrackCheckpointsManager.h"

namespace kv {

void RegisterVehicleComponents() {
    ComponentTable::Add<CameraFollow>("CameraFollow");
    ComponentTable::Add<CarControlBrake>("CarControlBrake");
    ComponentTable::Add<CarControlNitro>("CarControlNitro");
    ComponentTable::Add<CarControlSteering>("CarControlSteering");
    // Only the C++ side needs the namespace; the template name is the bare class name.
    ComponentTable::Add<VehicleBehaviour::EngineSoundManager>("EngineSoundManager");
    ComponentTable::Add<HeliRotorController>("HeliRotorController");
    ComponentTable::Add<HideObjectIfShadowsEnabled>("HideObjectIfShadowsEnabled");
    ComponentTable::Add<LiveButton>("LiveButton");
    ComponentTable::Add<LiveCanvas>("LiveCanvas");
    ComponentTable::Add<LiveDPAD>("LiveDPAD");
    ComponentTable::Add<LiveMode>("LiveMode");
    ComponentTable::Add<MovingShadow>("MovingShadow");
    ComponentTable::Add<NitroCollider>("NitroCollider");
    ComponentTable::Add<SetRandomColorForMaterial>("SetRandomColorForMaterial");
    // Two namespaces deep, and still plain "TrailEmitter" to a template.
    ComponentTable::Add<VehicleBehaviour::Trails::TrailEmitter>("TrailEmitter");
    ComponentTable::Add<WheelVehicle>("WheelVehicle");

    // Mind the capitals: "Checkpoint" and "CheckpointController" have a small p, while
    // "CheckPointEvent" has a large one. A string with the wrong case would compile and be another
    // name.
    ComponentTable::Add<Checkpoint>("Checkpoint");
    ComponentTable::Add<CheckpointController>("CheckpointController");
    ComponentTable::Add<CheckPointEvent>("CheckPointEvent");
    ComponentTable::Add<GameController>("GameController");
    // Not to be confused with GhostCamera, which the world table registers.
    ComponentTable::Add<VehicleBehaviour::Ghost>("Ghost");
    ComponentTable::Add<LimitSpeedTriggerZone>("LimitSpeedTriggerZone");
    ComponentTable::Add<LookAtTargetController>("LookAtTargetController");
    ComponentTable::Add<PositioningSystem>("PositioningSystem");
    ComponentTable::Add<RaceTrackCheckpointsManager>("RaceTrackCheckpointsManager");
    ComponentTable::Add<WaypointCircuit>("WaypointCircuit");
}

}  // namespace kv
