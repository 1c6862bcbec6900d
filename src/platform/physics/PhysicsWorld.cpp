/*
 * Keeps the lists of colliders, bodies and wheels and finds the colliders near a box or ray.
 * Additions, removals and moves mostly just mark things stale; Settle catches up at the start of
 * each Find and of BodyOf, so many changes between two queries cost one update. A collider without
 * a body goes into the tree, while one below a body becomes its part, which Gather tests at the
 * body's present pose. A collider's proxy is its index in the entries and its id in the tree.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <span>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/ProcessState.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/ShapeTests.h"
#include "platform/physics/WheelCollider.h"
#include "platform/physics/WheelSolver.h"

namespace kv {
namespace {

ProcessState<std::unique_ptr<PhysicsWorld>> world;

/// Further out than this, sums of coordinates could overflow.
constexpr float kWorldLimit = 1e9f;
/// Covers the rounding of a part's pose on its way through its body's frame.
constexpr float kPartPadding = 0.002f;

bool IsSound(const Bounds& bounds) {
    // The comparison also fails for a coordinate that is not a number.
    return glm::all(glm::lessThan(glm::abs(bounds.center) + bounds.extents, Vec3(kWorldLimit)));
}

}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
    if (!*world) *world = std::make_unique<PhysicsWorld>();
    return **world;
}

void PhysicsWorld::Add(Collider& collider) {
    // Freed slots are used again and none is erased, so the indices held by other colliders stay
    // valid.
    if (freeEntries.empty()) {
        freeEntries.push_back(static_cast<int>(entries.size()));
        entries.emplace_back();
    }
    collider.proxy = freeEntries.back();
    freeEntries.pop_back();
    Entry& entry = entries[collider.proxy];
    entry.collider = &collider;
    entry.object = &collider.Object();
    // Slots are reused but serials are not, so a collider put into an old slot still sorts after
    // those enabled before it.
    entry.serial = nextSerial++;
    MarkStale(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    if (collider.proxy == Collider::kUnlisted) return;
    Entry& entry = entries[collider.proxy];
    // Has to come before the collider is cleared, because SetBody finds the body's part by it.
    SetBody(entry, nullptr);
    entry.collider = nullptr;
    tree.Remove(collider.proxy);
    freeEntries.push_back(std::exchange(collider.proxy, Collider::kUnlisted));
}

void PhysicsWorld::MarkStale(const Collider& collider) {
    // The flag keeps an id from being listed twice. It outlives a removal: if the slot is reused
    // before the next Settle, the id already listed serves the new collider.
    if (collider.proxy == Collider::kUnlisted || std::exchange(entries[collider.proxy].stale, true)) return;
    staleEntries.push_back(collider.proxy);
}

void PhysicsWorld::NoteMove(const Collider& collider) {
    if (collider.proxy == Collider::kUnlisted) return;
    const RigidBody* body = entries[collider.proxy].body;
    // A part's shape is held relative to its body, so moves made while the body has `showing` set
    // need no new measurement.
    if (body == nullptr || !body->showing) MarkStale(collider);
}

RigidBody* PhysicsWorld::BodyOf(const Collider& collider) {
    Settle();
    return collider.proxy == Collider::kUnlisted ? nullptr : entries[collider.proxy].body;
}

void PhysicsWorld::Add(RigidBody& body) {
    bodies.push_back(&body);
    // Any of these may now have a nearer body than before, or their first.
    for (const Collider* collider : body.Object().GetAllBelow<Collider>()) MarkStale(*collider);
    wheelsStale = true;
}

void PhysicsWorld::Remove(RigidBody& body) {
    std::erase(bodies, &body);
    for (const RigidBody::Part& part : body.parts) {
        // Set directly, since SetBody would erase from the very list this loop walks. Once stale,
        // the collider looks for a body further up or returns to the tree.
        entries[part.collider->proxy].body = nullptr;
        MarkStale(*part.collider);
    }
    body.parts.clear();
    body.wheels.clear();
    wheelsStale = true;
}

void PhysicsWorld::Add(WheelCollider& wheel) {
    wheels.push_back(&wheel);
    wheelsStale = true;
}

void PhysicsWorld::Remove(WheelCollider& wheel) {
    std::erase(wheels, &wheel);
    wheelsStale = true;
}

RigidBody* PhysicsWorld::BodyAbove(const SceneObject& object) const {
    // Starts at the object itself and climbs, so the nearest body wins when bodies are nested.
    for (const SceneObject* above = &object; above != nullptr && !bodies.empty(); above = above->Parent()) {
        for (RigidBody* body : bodies) {
            if (&body->Object() == above) return body;
        }
    }
    return nullptr;
}

void PhysicsWorld::SetBody(Entry& entry, RigidBody* body) {
    // Marked even when the body stays the same, because the collider's shape or place below it may
    // have changed.
    if (entry.body != nullptr) entry.body->partsStale = true;
    if (entry.body == body) return;
    if (entry.body != nullptr) {
        std::erase_if(entry.body->parts, [&](const RigidBody::Part& part) { return part.collider == entry.collider; });
    }
    entry.body = body;
    if (body == nullptr) return;
    body->parts.push_back({entry.collider});
    body->partsStale = true;
}

void PhysicsWorld::Settle() {
    // Both of these steps can mark bodies' parts stale, so they come before the loop that measures
    // them.
    if (!staleEntries.empty()) SettleColliders();
    if (wheelsStale) SettleWheels();
    for (RigidBody* body : bodies) {
        if (!body->partsStale) continue;
        body->MeasureParts();
        WheelSolver::Mount(body->wheels, body->Object(), body->localCenter);
    }
}

void PhysicsWorld::SettleColliders() {
    changes.clear();
    for (const int id : staleEntries) {
        Entry& entry = entries[id];
        entry.stale = false;
        // The collider was removed after its id was listed, and Remove has already cleared the
        // rest.
        if (entry.collider == nullptr) continue;

        const SceneObject& object = *entry.object;
        const std::optional<Shape> local = entry.collider->ScaledShape(object.WorldScale());
        if (local) entry.shape = local->Transformed(object.Position(), glm::mat3_cast(object.Rotation()));
        const Bounds bounds = entry.shape.LooseBounds();
        const bool usable = local && IsSound(bounds);
        if (local && !usable) Log::Error("The collider of \"{}\" has no finite pose or size", object.name);

        // A collider without a usable shape gets neither a body nor a place in the tree, so no
        // query finds it until it is marked stale again and proves usable.
        SetBody(entry, usable ? BodyAbove(object) : nullptr);
        if (usable && entry.body == nullptr) {
            changes.push_back({id, bounds});
        } else {
            tree.Remove(id);
        }
    }
    staleEntries.clear();
    tree.Apply(changes);
}

void PhysicsWorld::SettleWheels() {
    wheelsStale = false;
    // The lists are built anew, and bodies that have lost their wheels are marked too.
    for (RigidBody* body : bodies) {
        body->wheels.clear();
        body->partsStale = true;
    }
    for (WheelCollider* wheel : wheels) {
        RigidBody* body = BodyAbove(wheel->Object());
        wheel->bodyObject = body != nullptr ? &body->Object() : nullptr;
        if (body != nullptr) {
            body->wheels.push_back(wheel);
        } else {
            wheel->hit.reset();
        }
    }
}

template <class Reaches>
const PhysicsWorld::Entries& PhysicsWorld::Gather(const std::vector<int>& ids, LayerMask mask, Among among,
                                                  Reaches reaches) {
    // The same list serves every query, so a result holds only until the next Find.
    found.clear();
    for (const int id : ids) {
        if (entries[id].object->IsOn(mask)) found.push_back(&entries[id]);
    }
    for (const RigidBody* body : among == Among::All ? std::span(bodies) : std::span<RigidBody*>()) {
        const Vec3 position = body->Object().Position();
        const Mat3 turn = glm::mat3_cast(body->Object().Rotation());
        const auto reached = [&](const Shape& local) {
            const Bounds bounds = local.Transformed(position, turn).LooseBounds();
            return reaches(Bounds{bounds.center, bounds.extents + kPartPadding});
        };
        // The box round all parts rules out most distant bodies with one test.
        if (!reached(body->localBox)) continue;
        for (const RigidBody::Part& part : body->parts) {
            Entry& entry = entries[part.collider->proxy];
            if (!entry.object->IsOn(mask) || !reached(part.local)) continue;
            // Parts do not get their world shape when the body moves, so it is refreshed here for
            // the caller's exact test.
            entry.shape = part.collider->WorldShape();
            found.push_back(&entry);
        }
    }
    // Merges the finds from the tree and from the bodies into the order in which the colliders
    // were enabled.
    std::ranges::sort(found, {}, &Entry::serial);
    return found;
}

const PhysicsWorld::Entries& PhysicsWorld::Find(const Bounds& bounds, LayerMask mask, Among among) {
    Settle();
    return Gather(tree.Find(bounds), mask, among, [&](const Bounds& other) { return ShapeTests::Meet(bounds, other); });
}

const PhysicsWorld::Entries& PhysicsWorld::Find(const Ray& ray, float maxDistance, LayerMask mask) {
    Settle();
    return Gather(tree.Find(ray, maxDistance), mask, Among::All, [&](const Bounds& other) {
        // Tests the sphere round the box: the point of the ray nearest the centre must lie within
        // half the diagonal, which is 3 for extents of 1, 2 and 2. This may let through a box that
        // the ray misses, but drops none that it meets.
        const Vec3 nearest = ray.At(Clamp(Dot(other.center - ray.origin, ray.direction), 0, maxDistance));
        return SqrLength(nearest - other.center) <= SqrLength(other.extents);
    });
}

}  // namespace kv
