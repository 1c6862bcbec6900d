/*
 * Turns the ground under a body's wheels into spring and tyre impulses for one step. Mount must
 * have set the hub positions and mass shares before Solve runs. Solve casts a ray per wheel, makes
 * a Tyre for those that meet ground, and relaxes the tyres in turn several times before writing
 * the results back to the wheels. Impulses go into the shared Motion at once, so a tyre sees what
 * the others have already done.
 */
#include "platform/physics/WheelSolver.h"

#include <algorithm>
#include <glm/mat2x2.hpp>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/ContactFinder.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/ShapeTests.h"
#include "platform/physics/WheelCollider.h"

namespace kv {
namespace {

constexpr int kIterations = 6;
constexpr float kStep = Time::kStep;
constexpr float kRollingResistance = 0.002f;  ///< Of the load.
// A cosine of 0.4 is a slope of about 66 degrees from the body's up.
constexpr float kSteepestGround = 0.4f;       ///< The least cosine between the ground's normal and the body's up.
/// A hub that is past its travel comes back at this many times the excess a second, and no faster than kMaxRise.
constexpr float kRiseRate = 10;
constexpr float kMaxRise = 1.5f;
/// Keeps a crawl from reading as a slide.
constexpr float kLeastSlideSpeed = 1;
constexpr float kFreeSpinKept = 0.99f;  ///< Each step, by a wheel in the air.

std::optional<RaycastHit> CastForGround(const WheelCollider& wheel, const Ray& ray, float length) {
    std::optional<RaycastHit> ground;
    // For so short a ray, the box around it finds the candidates faster.
    const Bounds around{ray.At(length / 2), glm::abs(ray.direction) * (length / 2)};
    for (const auto* entry : PhysicsWorld::Get().Find(around, kAllLayers, PhysicsWorld::Among::Bodiless)) {
        const std::optional<ShapeTests::RayEntry> met = ShapeTests::Raycast(entry->shape, ray, length);
        // A farther hit is dropped first, yet a nearer one replaces the ground only after passing
        // the trigger, layer and slope tests, so a trigger cannot hide the floor behind it.
        if (!met || (ground && met->distance >= ground->distance)) continue;
        if (entry->collider->isTrigger || !LayersCollide(wheel.Object(), *entry->object)) continue;
        if (-Dot(met->normal, ray.direction) < kSteepestGround) continue;
        ground = RaycastHit{entry->collider, ray.At(met->distance), met->normal, met->distance};
    }
    return ground;
}

void RefuseUnsoundControls(WheelCollider& wheel) {
    // One NaN or infinity spoils the sum, and opposite infinities add up to NaN, so a single test
    // covers all three.
    if (std::isfinite(wheel.motorTorque + wheel.brakeTorque + wheel.steerAngle)) return;
    Log::Error("Refused a wheel's torque or steer angle that is not finite");
    wheel.motorTorque = wheel.brakeTorque = wheel.steerAngle = 0;
}

}  // namespace

void WheelSolver::Mount(std::span<WheelCollider* const> wheels, const SceneObject& body, Vec3 localCenterOfMass) {
    const auto count = static_cast<float>(wheels.size());
    const auto flat = [](Vec3 point) { return Vec2(point.x, point.z); };
    Vec2 middle(0);
    for (WheelCollider* wheel : wheels) {
        const Vec3 hub = wheel->Object().TransformPoint(wheel->center);
        // Kept in the body's axes, so that FindGround can rebuild the hub from the body's pose
        // even while the wheel's object spins.
        wheel->hubInBody = body.InverseTransformDirection(hub - body.Position());
        middle += flat(wheel->hubInBody) / count;
    }

    // The evenest shares that balance about the centre of mass. The slack lets wheels stand in one line.
    constexpr float kSlack = 0.01f;
    constexpr float kLeastShare = 0.1f;
    glm::mat2 spread(kSlack);
    for (const WheelCollider* wheel : wheels) {
        const Vec2 arm = flat(wheel->hubInBody) - middle;
        spread += glm::outerProduct(arm, arm);
    }
    const Vec2 lean = glm::inverse(spread) * (flat(localCenterOfMass) - middle);
    float total = 0;
    for (WheelCollider* wheel : wheels) {
        // The arms sum to zero, so the shares sum to 1 before the floor applies. With wheels at z
        // = 1 and -1 and the centre of mass at 0.5, lean is 0.5 / 2.01 and the shares are about
        // 0.75 and 0.25. The floor keeps a share positive when the centre lies beyond the wheels,
        // which is why the total is divided out below.
        wheel->massShare = std::max(1 / count + Dot(lean, flat(wheel->hubInBody) - middle), kLeastShare / count);
        total += wheel->massShare;
    }
    for (WheelCollider* wheel : wheels) wheel->massShare /= total;
}

// The response is the speed gained along the direction per unit of impulse. Relax divides by it,
// hence the floor above zero.
WheelSolver::Push::Push(const Motion& motion, Vec3 direction, Vec3 point)
    : direction(direction), point(point), response(std::max(motion.Response(direction, point), 1e-9f)) {}

void WheelSolver::Push::SetImpulse(Motion& motion, float value) {
    if (value == impulse) return;
    // The impulse is a running total for the step, so only the difference is applied: going from 5
    // to 3 applies -2.
    motion.ApplyImpulse(direction * (value - impulse), point);
    impulse = value;
}

void WheelSolver::Solve(std::span<WheelCollider* const> wheels, Vec3 position, Quat rotation, float mass,
                        Motion& motion) {
    tyres.clear();
    for (WheelCollider* wheel : wheels) FindGround(*wheel, position, rotation, mass, motion);

    // Starting from the springs' resting impulses leaves a level car nothing to correct, so no wheel is favoured.
    for (Tyre& tyre : tyres) tyre.spring.SetImpulse(motion, std::max(tyre.springImpulse, 0.0f));
    for (Tyre& tyre : tyres) {
        const float grip = tyre.forwardGrip * tyre.spring.impulse;
        tyre.forward.SetImpulse(motion, Clamp(tyre.wheel->motorTorque / tyre.wheel->radius * kStep, -grip, grip));
    }
    for (int i = 0; i < kIterations; ++i) {
        for (Tyre& tyre : tyres) Relax(tyre, motion);
        // Turning the order round each pass keeps the same wheel from always having the last word.
        std::ranges::reverse(tyres);
    }

    for (const Tyre& tyre : tyres) Report(tyre, motion);
    for (WheelCollider* wheel : wheels) {
        if (!wheel->hit) wheel->rollSpeed *= kFreeSpinKept;
        wheel->roll = Repeat(wheel->roll + wheel->rollSpeed * kStep, 360);
    }
}

void WheelSolver::FindGround(WheelCollider& wheel, Vec3 position, Quat rotation, float mass, const Motion& motion) {
    RefuseUnsoundControls(wheel);
    // The last slips are needed for this step's grip; a wheel that was in the air starts again
    // from no slip, at its peak.
    const WheelHit last = std::exchange(wheel.hit, std::nullopt).value_or(WheelHit());
    wheel.compression = -wheel.travel;
    // Written so that NaN fails too. Such a wheel gets no Tyre, so the divisions by radius
    // elsewhere are never reached for it.
    if (!(wheel.radius > 0)) return;

    const Vec3 up = rotation * kUp;
    const Vec3 hub = position + rotation * wheel.hubInBody;
    const float restLength = wheel.travel + wheel.radius;
    // A fast fall lengthens the ray, so that ground the hub would reach within this step is
    // already seen.
    const float fall = std::max(0.0f, -Dot(motion.VelocityAt(hub), up) * kStep);
    const std::optional<RaycastHit> ground =
        CastForGround(wheel, {hub + up * wheel.travel, -up}, restLength + std::max(wheel.travel, fall));
    if (!ground) return;
    // The ray starts one travel above the rest hub. With travel 0.3 and radius 1, ground at a
    // distance of 1.3 gives 0, and at 1.1 gives 0.2.
    const float compression = restLength - ground->distance;
    wheel.compression = Clamp(compression, -wheel.travel, wheel.travel);
    wheel.hit = WheelHit{ground->collider, ground->point, ground->normal};

    const Vec3 heading = rotation * AngleAxis(wheel.steerAngle * wheel.steerShare, kUp) * kForward;
    const Vec3 side = Normalized(Cross(ground->normal, heading));
    const Vec3 tyrePoint = ground->point + up * (wheel.forceHeight * Dot(motion.center - ground->point, up));
    Tyre& tyre = tyres.emplace_back();
    tyre.wheel = &wheel;
    tyre.spring = tyre.bumpStop = Push(motion, ground->normal, ground->point);
    tyre.forward = Push(motion, Cross(side, ground->normal), tyrePoint);
    tyre.sideways = Push(motion, side, tyrePoint);

    const float carried = mass * wheel.massShare;
    const float rate = 2 * kPi * wheel.frequency;
    // With no compression this is just the wheel's share of the weight, which puts the hub at rest
    // where it was built.
    tyre.springImpulse = carried * (Physics::kGravity + rate * rate * wheel.compression) * kStep;
    // The second term accounts for the compression that is lost during the step itself, so the
    // spring answers to where the hub will end up.
    tyre.springDamping = carried * (2 * wheel.dampingRatio * rate + rate * rate * kStep) * kStep;
    const float excess = compression - wheel.travel;
    // Uses the unclamped compression, as the clamped one could never exceed the travel. With room
    // left, the hub may sink just fast enough to use it up in this step; 0.05 too deep asks for a
    // rise of 0.5, and 0.2 is held to 1.5.
    tyre.leastRise = excess < 0 ? excess / kStep : std::min(excess * kRiseRate, kMaxRise);
    tyre.slideSpeed = std::abs(tyre.forward.Speed(motion)) * std::tan(Radians(wheel.slipAngle));
    tyre.forwardGrip = wheel.forwardFriction.At(last.forwardSlip);
    tyre.sidewaysGrip = wheel.sidewaysFriction.At(last.sidewaysSlip);
}

void WheelSolver::Relax(Tyre& tyre, Motion& motion) {
    Push& spring = tyre.spring;
    const float missing = tyre.springImpulse - tyre.springDamping * spring.Speed(motion) - spring.impulse;
    // Dividing by 1 + damping * response allows for the speed that the change itself adds. With
    // springImpulse 10, damping 2, speed 1 and response 0.5, missing is 8 and the impulse 4; the
    // speed is then 3, and 10 - 2 * 3 is again 4. The spring never pulls.
    spring.SetImpulse(motion, std::max(0.0f, spring.impulse + missing / (1 + tyre.springDamping * spring.response)));
    Push& stop = tyre.bumpStop;
    stop.SetImpulse(motion, std::max(0.0f, stop.impulse + (tyre.leastRise - stop.Speed(motion)) / stop.response));
    // The bump stop is left out, so a hard landing adds no grip.
    const float load = spring.impulse;

    Push& forward = tyre.forward;
    const WheelCollider& wheel = *tyre.wheel;
    const float drive = wheel.motorTorque / wheel.radius * kStep;
    const float brake = std::abs(wheel.brakeTorque) / wheel.radius * kStep + kRollingResistance * load;
    // Aims for the impulse that would stop the wheel's forward motion, within what motor and brake
    // allow. With drive 5 and brake 2 it lies from 3 to 7. It is stored before grip limits it, so
    // that Report can tell how far it went over.
    tyre.wantedForward =
        Clamp(forward.impulse - forward.Speed(motion) / forward.response, drive - brake, drive + brake);
    forward.SetImpulse(motion, Clamp(tyre.wantedForward, -tyre.forwardGrip * load, tyre.forwardGrip * load));

    // The tyre gives way sideways in proportion to its speed, up to its grip; at rest it holds fast.
    Push& sideways = tyre.sideways;
    const float grip = tyre.sidewaysGrip * load;
    if (grip <= 0) return sideways.SetImpulse(motion, 0);
    const float give = tyre.slideSpeed / grip;
    // Solves for an impulse of -speed / give after the change: speed 1, give 1 and response 1
    // yield -0.5 and leave a speed of 0.5. When slideSpeed is 0, so is give, and the sideways
    // motion is stopped outright.
    const float change = (sideways.Speed(motion) + give * sideways.impulse) / (sideways.response + give);
    sideways.SetImpulse(motion, Clamp(sideways.impulse - change, -grip, grip));
}

void WheelSolver::Report(const Tyre& tyre, const Motion& motion) {
    WheelCollider& wheel = *tyre.wheel;
    // Measured against the peak, not the current grip, so asking for twice the peak reads as a
    // slip of 2.
    const float grip = wheel.forwardFriction.peak * tyre.spring.impulse;
    wheel.hit->load = (tyre.spring.impulse + tyre.bumpStop.impulse) / kStep;
    wheel.hit->forwardSlip = grip > 0 ? tyre.wantedForward / grip : 0;
    wheel.hit->sidewaysSlip = tyre.sideways.Speed(motion) / std::max(tyre.slideSpeed, kLeastSlideSpeed);
    // Follows the ground speed, so the wheel shows neither wheelspin nor locking.
    wheel.rollSpeed = Degrees(tyre.forward.Speed(motion) / wheel.radius);
}

}  // namespace kv
