/*
 * Turns its object about one local axis each frame, at a speed that others set, and tells which
 * way the rotor lifts.
 */
#include "vehicles/HeliRotorController.h"

#include "model/PieceObject.h"
#include "platform/core/Time.h"
#include "platform/scene/Fields.h"

namespace kv {

void HeliRotorController::Describe(Fields& fields) {
    fields("RotateAxis", RotateAxis);
    fields("faceRotor", faceNumber);
    fields("blades", blades);
    // The speed limits are divided by the blade count, so an authored 0 must not stay.
    blades = std::max(blades, 1);
}

void HeliRotorController::Update() {
    constexpr float kLeastSpeed = 0.1f;
    if (rotarSpeed <= kLeastSpeed || !Layer::HasDefault(Object().layer)) return;
    const Vec3 axis = RotateAxis == Axis::X ? kRight : RotateAxis == Axis::Y ? kUp : kForward;
    // Multiplying on the right turns about the rotor's own axis, however it is mounted.
    // Normalizing keeps rounding errors from adding up over many frames.
    Object().SetLocalRotation(Normalized(Object().LocalRotation() * AngleAxis(rotarSpeed * Time::Delta(), axis)));
}

FaceObject* HeliRotorController::faceRotor() const {
    const PieceObject* brick = Object().Get<PieceObject>();
    if (!faceNumber || brick == nullptr || *faceNumber < 0 || *faceNumber >= brick->Faces().Count()) return nullptr;
    return &brick->Faces()[*faceNumber];
}

Vec3 HeliRotorController::worldDirection() const {
    if (const FaceObject* face = faceRotor()) return -face->worldDirection();
    return RotateAxis == Axis::Z ? Object().Forward() : Object().Up();
}

}  // namespace kv
