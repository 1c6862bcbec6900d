/*
 * Carries the bodies of the PhysicsWorld through a step and sets the poses they show around it.
 * Step adopts teleports and settles the world, gathers forces and wheel impulses, solves the
 * contacts, and then advances the bodies and reports. Solver, shift check and reporter all read
 * the contacts of one search. The first Simulate makes the Simulation; BeginStep and Interpolate
 * are static and work without it.
 */
#include <memory>

#include "platform/core/ProcessState.h"
#include "platform/core/Time.h"
#include "platform/physics/ContactFinder.h"
#include "platform/physics/ContactReporter.h"
#include "platform/physics/ContactSolver.h"
#include "platform/physics/Physics.h"
#include "platform/physics/WheelSolver.h"

namespace kv {

/// Takes the world's bodies through their steps.
class Simulation {
public:
    static void BeginStep() {
        for (RigidBody* body : PhysicsWorld::Get().Bodies()) body->ShowSimulatedPose();
    }

    void Step() {
        PhysicsWorld& world = PhysicsWorld::Get();
        for (RigidBody* body : world.Bodies()) body->AdoptTeleport();
        world.Settle();
        for (RigidBody* body : world.Bodies()) {
            body->ApplyForces();
            if (!body->IsDynamic()) continue;
            wheels.Solve(body->wheels, body->pose.position, body->pose.rotation, body->mass, body->motion);
        }
        finder.Find(world);
        solver.Solve(finder.Contacts());
        // The normal is negated for the other body, as it faces the contact from the opposite
        // side. This must come before Advance, so that a blocked shift is already zero there.
        for (const ContactPoint& contact : finder.Contacts()) {
            BlockShift(*contact.body, contact.normal);
            if (contact.otherBody != nullptr) BlockShift(*contact.otherBody, -contact.normal);
        }
        for (RigidBody* body : world.Bodies()) body->Advance();
        reporter.Report(finder);
    }

    static void Interpolate() {
        for (RigidBody* body : PhysicsWorld::Get().Bodies()) body->ShowInterpolatedPose(Time::StepFraction());
    }

private:
    /// Overlaps are worked off only so fast, so shifts repeated against a wall would bore through it.
    static void BlockShift(RigidBody& body, Vec3 normal) {
        constexpr float kGlancing = 0.1f;  ///< The sine of the angle up to which a surface is slid along.
        // Drops the whole shift, not just the part into the surface. Against an upward normal, (1,
        // -0.05, 0) stays and (1, -0.2, 0) is zeroed; a zero shift passes unchanged.
        if (-Dot(body.shift, normal) > kGlancing * Length(body.shift)) body.shift = kZero;
    }

    WheelSolver wheels;
    ContactFinder finder;
    ContactSolver solver;
    ContactReporter reporter;
};

namespace {

ProcessState<std::unique_ptr<Simulation>> simulation;

}  // namespace

void Physics::BeginStep() {
    Simulation::BeginStep();
}

void Physics::Simulate() {
    if (!*simulation) *simulation = std::make_unique<Simulation>();
    (*simulation)->Step();
}

void Physics::Interpolate() {
    Simulation::Interpolate();
}

}  // namespace kv
