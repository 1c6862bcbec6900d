/*
 * Once, at the start, pushes the emitter forward in steps of 0.2 until its plume touches no brick
 * of the parent model. With a max of 3 that is at most 15 steps, after which it stays where it got
 * to.
 */
#include "vehicles/NitroCollider.h"

#include "model/PieceNetworkObject.h"
#include "model/PieceObject.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Fields.h"

namespace kv {

void NitroCollider::Describe(Fields& fields) {
    fields("max", max);
}

void NitroCollider::OnStart() {
    constexpr float kRadius = 0.2f;
    constexpr float kStep = 0.2f;
    const auto* model = Object().Parent() != nullptr ? Object().Parent()->Get<PieceNetworkObject>() : nullptr;
    if (model == nullptr) return;

    // Puts the model's bricks on a layer of their own during the probe, so that the ground and
    // other cars cannot block it.
    const ScopedLayers probed(model->pieceList(), Layer::Probed);
    const Vec3 forward = Object().Forward();
    // The plume is probed one unit long, leaning halfway between forward and world up.
    const Vec3 plume = Normalized(forward + kUp);
    for (int step = 0; static_cast<float>(step) * kStep < max; ++step) {
        const Vec3 nozzle = Object().Position();
        if (!Physics::CheckCapsule(nozzle, nozzle + plume, kRadius, Mask::Of(Layer::Probed))) return;
        Object().Move(forward * kStep);
    }
}

}  // namespace kv
