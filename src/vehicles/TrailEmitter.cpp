/*
 * Turns wheel slip into tyre marks: the start of a slide adds a trail, its end finishes the newest
 * one, and a finished trail stays in the list until it has faded. Several can therefore be fading
 * while at most one still grows.
 */
#include "vehicles/TrailEmitter.h"

#include "platform/core/Log.h"
#include "platform/scene/Fields.h"
#include "vehicles/WheelVehicle.h"

namespace kv::VehicleBehaviour::Trails {
namespace {

// Starting takes more sideways slip than carrying on, so a slip that wavers around 0.7 neither
// starts a mark nor breaks off a running one.
constexpr float kSidewaysSlipToStart = 0.9f;
constexpr float kSidewaysSlipToEnd = 0.5f;
constexpr float kForwardSlip = 0.98f;

bool Slides(const WheelCollider* wheel, float sidewaysSlip) {
    if (wheel == nullptr || !wheel->IsGrounded()) return false;
    const WheelHit& hit = *wheel->GroundHit();
    return std::abs(hit.sidewaysSlip) > sidewaysSlip || std::abs(hit.forwardSlip) > kForwardSlip;
}

}  // namespace

void TrailEmitter::Describe(Fields& fields) {
    style.Describe(fields);
    fields("parent", parent);
}

void TrailEmitter::OnStart() {
    wheel = Object().Get<WheelCollider>();
    if (!parent) parent = Object();
    if (Object().GetAbove<WheelVehicle>() == nullptr) Log::Warning("Tire trail couldn't find parent vehicle");
}

void TrailEmitter::Update() {
    // A lost parent counts as the end of the slide, so the running trail is finished.
    const bool slides = parent && Slides(wheel, trailing ? kSidewaysSlipToEnd : kSidewaysSlipToStart);
    if (slides && !trailing) trails.emplace_back(style, *parent);
    if (!slides && trailing && !trails.empty()) trails.back().Finish();
    trailing = slides;
    for (Trail& trail : trails) trail.Update();
    trails.remove_if([](const Trail& trail) { return trail.IsDead(); });
}

}  // namespace kv::VehicleBehaviour::Trails
