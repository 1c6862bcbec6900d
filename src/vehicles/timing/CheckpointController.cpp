/*
 * Leads the player through a chain of gates. Only the current gate is active, so the gates can
 * only be passed in order: passing one signals the controller, which switches it off, moves on and
 * points the arrow at the next. The player's car must be published before OnStart for the arrow to
 * ride on it.
 */
#include "vehicles/timing/CheckpointController.h"

#include "model/PieceNetworkObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Fields.h"
#include "vehicles/WheelVehicle.h"

namespace kv {

void Checkpoint::OnTriggerEnter(Collider& other) {
    const auto* car = other.Object().GetAbove<WheelVehicle>();
    // The null check matters when there is no player's car: two nulls would compare equal and open
    // the gate.
    if (car != nullptr && car == WheelVehicle::PlayerCar()) CheckpointActivated();
}

void LookAtTargetController::Describe(Fields& fields) {
    fields("smooth", smooth);
    fields("damping", damping);
}

void LookAtTargetController::AfterUpdate() {
    if (!Target) return;
    const Quat facing = LookRotation(Target->Position() - Object().Position());
    // With damping 6 at 60 frames a second, each frame takes a tenth of the turn that is left.
    Object().SetRotation(smooth ? Lerp(Object().Rotation(), facing, Time::Delta() * damping) : facing);
}

void CheckpointController::Describe(Fields& fields) {
    fields.Required("CheckpointsList", checkpoints);
    fields.Required("Arrow", arrow);
}

void CheckpointController::OnStart() {
    for (Checkpoint* checkpoint : checkpoints) {
        checkpoint->Object().SetActive(false);
        checkpoint->CheckpointActivated.Connect(*this, [this, checkpoint] {
            checkpoint->Object().SetActive(false);
            ++checkpointId;
            ShowCurrent();
        });
    }
    if (const WheelVehicle* player = WheelVehicle::PlayerCar()) {
        SceneObject& pointer = arrow->Object();
        pointer.SetParentKeepLocal(&player->Object());
        // An authored height of 1 on a car whose top is at 1.5 puts the arrow at 2.5.
        pointer.SetLocalPosition(pointer.LocalPosition() + kUp * player->pno().localBounds().Max().y);
    }
    ShowCurrent();
}

Checkpoint* CheckpointController::CurrentCheckpoint() const {
    return checkpointId < checkpoints.size() ? checkpoints[checkpointId].Get() : nullptr;
}

void CheckpointController::ShowCurrent() {
    const Checkpoint* current = CurrentCheckpoint();
    arrow->Object().SetActive(current != nullptr);
    if (current == nullptr) return;
    current->Object().SetActive(true);
    arrow->Target = current->Object();
}

}  // namespace kv
