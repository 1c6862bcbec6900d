/*
 * Collects the contact points and trigger overlaps of all bodies for one time step. Find encloses
 * each body's motion over the step in a box, then checks it against the bodiless colliders and
 * against the other bodies. PlaceParts poses the parts of a body once something is near, and must
 * run before Meet reads them. Meet takes one pair of colliders and either notes a trigger or adds
 * contact points. The lists are cleared at the start of Find, so results last until the next call.
 */
#include "platform/physics/ContactFinder.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/physics/ShapePair.h"
#include "platform/physics/ShapeTests.h"

namespace kv {
namespace {

bool StopsGhosts(const SceneObject& object) {
    return object.layer == Physics::kGroundLayer || object.tag == Physics::kWallTag;
}

/// A side that another solid covers, like the seam between two tiles, is no surface to bump into.
bool IsOnHiddenSide(const ContactPoint& contact, const PhysicsWorld::Entries& scenery) {
    constexpr float kStandOff = 0.02f;
    constexpr float kTolerance = 0.002f;
    // Steps off the surface along the normal; if that point lies in another solid that this body
    // collides with, the contact is dropped.
    const Vec3 outside = contact.position + contact.normal * kStandOff;
    return std::ranges::any_of(scenery, [&](const PhysicsWorld::Entry* entry) {
        return entry->collider != contact.other && ShapeTests::Contains(entry->shape, outside, kTolerance) &&
               !entry->collider->isTrigger && LayersCollide(contact.body->Object(), *entry->object);
    });
}

}  // namespace

bool LayersCollide(const SceneObject& a, const SceneObject& b) {
    // A ghost on either side needs the other side to stop ghosts, so the order of the arguments
    // does not matter.
    return (a.layer != Physics::kGhostLayer || StopsGhosts(b)) && (b.layer != Physics::kGhostLayer || StopsGhosts(a));
}

Bounds ContactFinder::Swept(const RigidBody& body, const Shape& placed) {
    const Bounds bounds = placed.LooseBounds();
    // Moving the centre by half the travel and widening by the other half covers both start and
    // end: extent 1 with travel 4 becomes centre +2 and extent 3, from -1 to 5.
    const Vec3 halfTravel = body.motion.VelocityAt(bounds.center) * (Time::kStep / 2);
    const Vec3 turn = glm::abs(body.motion.spin) * Time::kStep;
    const Vec3 e = bounds.extents;
    // Bounds how far spin can carry a corner along each axis: a turn about y moves it along x by
    // at most turn.y * e.z.
    const Vec3 swing(turn.y * e.z + turn.z * e.y, turn.z * e.x + turn.x * e.z, turn.x * e.y + turn.y * e.x);
    return {bounds.center + halfTravel, bounds.extents + glm::abs(halfTravel) + swing + kMargin};
}

void ContactFinder::Find(PhysicsWorld& world) {
    contacts.clear();
    triggers.clear();
    sweptBodies.clear();
    placedBodies.clear();
    const std::vector<RigidBody*>& bodies = world.Bodies();
    for (const RigidBody* body : bodies) {
        const Mat3 turn = glm::mat3_cast(body->pose.rotation);
        // All swept boxes are made before the pair loop, which looks up both sides by index.
        sweptBodies.push_back(Swept(*body, body->localBox.Transformed(body->pose.position, turn)));
    }
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        AgainstScenery(*bodies[i], world.Find(sweptBodies[i], kAllLayers, PhysicsWorld::Among::Bodiless));
        // Stopping below i takes each pair once and never a body with itself.
        for (std::size_t j = 0; j < i; ++j) {
            if (!ShapeTests::Meet(sweptBodies[i], sweptBodies[j])) continue;
            // Meet makes contacts only for a dynamic first body, so a dynamic one goes first. If
            // neither is dynamic, the call can still note triggers.
            if (bodies[i]->IsDynamic()) {
                AgainstBody(*bodies[i], *bodies[j], sweptBodies[j]);
            } else {
                AgainstBody(*bodies[j], *bodies[i], sweptBodies[i]);
            }
        }
    }
}

void ContactFinder::PlaceParts(RigidBody& body) {
    // A body can turn up in many pairs, but its pose is the same throughout one Find.
    if (std::ranges::find(placedBodies, &body) != placedBodies.end()) return;
    placedBodies.push_back(&body);
    const Mat3 turn = glm::mat3_cast(body.pose.rotation);
    for (RigidBody::Part& part : body.parts) {
        part.placed = part.local.Transformed(body.pose.position, turn);
        part.swept = Swept(body, part.placed);
    }
}

void ContactFinder::AgainstScenery(RigidBody& body, const PhysicsWorld::Entries& scenery) {
    if (scenery.empty()) return;
    PlaceParts(body);
    // An index, since push_back may move the contacts. It limits the filter below to this body's
    // contacts with this scenery.
    const auto firstNew = std::ssize(contacts);
    for (const PhysicsWorld::Entry* entry : scenery) {
        const Bounds bounds = entry->shape.LooseBounds();
        for (const RigidBody::Part& part : body.parts) {
            if (ShapeTests::Meet(part.swept, bounds)) Meet(body, part, nullptr, *entry->collider, entry->shape);
        }
    }
    const auto hidden = [&](const ContactPoint& contact) { return IsOnHiddenSide(contact, scenery); };
    contacts.erase(std::remove_if(contacts.begin() + firstNew, contacts.end(), hidden), contacts.end());
}

void ContactFinder::AgainstBody(RigidBody& body, RigidBody& other, const Bounds& otherSwept) {
    PlaceParts(body);
    PlaceParts(other);
    for (const RigidBody::Part& part : body.parts) {
        // One test against the other body's whole box can spare the loop over its parts.
        if (!ShapeTests::Meet(part.swept, otherSwept)) continue;
        for (const RigidBody::Part& theirs : other.parts) {
            if (ShapeTests::Meet(part.swept, theirs.swept)) Meet(body, part, &other, *theirs.collider, theirs.placed);
        }
    }
}

void ContactFinder::Meet(RigidBody& body, const RigidBody::Part& part, RigidBody* otherBody, Collider& other,
                         const Shape& shape) {
    Collider& own = *part.collider;
    // Triggers are settled before the checks for a dynamic body and for layers, so neither applies
    // to them. Each solid side that has a body is noted with the other side's trigger; two
    // triggers note nothing.
    if (own.isTrigger || other.isTrigger) {
        if (!own.isTrigger) NoteTrigger({&other, &body, &own}, part.placed, shape);
        if (!other.isTrigger && otherBody != nullptr) NoteTrigger({&own, otherBody, &other}, part.placed, shape);
        return;
    }
    if (!body.IsDynamic() || !LayersCollide(own.Object(), other.Object())) return;

    const auto travelAt = [&](Vec3 point) {
        // Scenery counts as standing still; against another body only the relative motion matters.
        const Vec3 theirs = otherBody != nullptr ? otherBody->motion.VelocityAt(point) : kZero;
        return (body.motion.VelocityAt(point) - theirs) * Time::kStep;
    };
    const Vec3 travel = travelAt(part.placed.center);
    // Besides kMargin, this allows for the farthest corner swinging round with the body's spin.
    const float margin = kMargin + Length(body.motion.spin) * Length(part.placed.halfSize) * Time::kStep;
    // Covers the whole travel with one box, in the manner of Swept but along the part's own axes;
    // travel * axes gives the travel along each of them.
    const Shape reach{part.placed.center + travel / 2.0f, part.placed.axes,
                      part.placed.halfSize + glm::abs(travel * part.placed.axes) / 2.0f + margin};
    if (!ShapeTests::BoxesOverlap(reach, shape)) return;

    const ShapePair pair(part.placed, shape);
    const std::optional<ShapePair::Axis> axis = pair.Blocking(travel, margin);
    if (!axis) return;
    for (const ShapePair::Point& point : pair.Patch(*axis)) {
        // Only approach counts, so parting never widens the gap. A gap of 0.05 closing by 0.08
        // ends at -0.03, while one that opens stays at 0.05.
        const float finalGap = point.gap + std::min(0.0f, Dot(travelAt(point.position), axis->normal));
        if (finalGap > kMargin) continue;
        contacts.push_back({&body, otherBody, &other, point.position, axis->normal, point.gap, finalGap,
                            std::min(own.friction, other.friction)});
    }
}

void ContactFinder::NoteTrigger(const TriggerOverlap& overlap, const Shape& a, const Shape& b) {
    const auto same = [&](const TriggerOverlap& known) {
        return known.trigger == overlap.trigger && known.body == overlap.body;
    };
    // Several parts of a body may touch the same trigger, but the pair is listed once. Looking for
    // it first also spares the overlap test.
    if (std::ranges::none_of(triggers, same) && ShapeTests::Overlap(a, b)) triggers.push_back(overlap);
}

}  // namespace kv
