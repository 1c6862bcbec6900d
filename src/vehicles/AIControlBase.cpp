/*
 * Keeps track of the speed zone around a computer driver's car from its trigger events.
 */
#include "vehicles/AIControlBase.h"

#include "platform/physics/Collider.h"
#include "platform/scene/Fields.h"

namespace kv {

void LimitSpeedTriggerZone::Describe(Fields& fields) {
    fields("LimitSpeed", LimitSpeed);
    fields("NeedBrake", NeedBrake);
}

void AIControlBase::OnTriggerEnter(Collider& other) {
    if (auto* entered = other.Object().Get<LimitSpeedTriggerZone>()) zone = entered;
}

void AIControlBase::OnTriggerExit(Collider& other) {
    // Zones may overlap: when B is entered before A is left, B is current, and leaving A must not
    // clear it.
    if (zone && &zone->Object() == &other.Object()) zone = nullptr;
}

}  // namespace kv
