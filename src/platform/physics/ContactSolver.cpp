/*
 * Runs one step's contacts through Bullet's sequential impulse solver. Add groups the contacts
 * into manifolds and, through TwinOf, loads a Bullet twin for each dynamic body the first time a
 * contact names it; Solve then hands over both lists and stores the results. Bodies without
 * contacts are never touched. Twins and manifolds last for one call, so no impulses carry over to
 * the next step.
 */
#include "platform/physics/ContactSolver.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <algorithm>
#include <deque>

#include "platform/core/Time.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/ContactFinder.h"

namespace kv {
namespace {

/// Contacts between the same two things whose normals are this close share a manifold, which keeps the best four.
constexpr float kSameNormal = 0.99f;
// Given to a manifold as both of its thresholds, since the solver skips points whose gap is above
// the processing threshold.
constexpr float kAnyGap = 1e6f;
/// A deeper overlap is worked off as if it were this deep.
constexpr float kDeepest = 0.5f;

btContactSolverInfo SolverSettings() {
    btContactSolverInfo info;
    info.m_timeStep = Time::kStep;
    info.m_numIterations = 16;
    info.m_solverMode = SOLVER_USE_2_FRICTION_DIRECTIONS;
    // Overlap up to the slop is left alone. Of one 0.105 deep, 0.1 remains, and a share of 0.3,
    // about 0.03, is worked off in a step through push velocities that never enter the real ones.
    info.m_linearSlop = 0.005f;
    info.m_splitImpulsePenetrationThreshold = 0;
    info.m_erp2 = 0.3f;
    info.m_splitImpulseTurnErp = 1;
    return info;
}

}  // namespace

/// A body as Bullet sees it: its frame is the principal axes at the centre of mass.
struct ContactSolver::Twin {
    explicit Twin(RigidBody& body) : body(body) {}

    RigidBody& body;
    btRigidBody solved{0, nullptr, nullptr};
    btTransform before = btTransform::getIdentity();
};

struct ContactSolver::Workspace {
    btSequentialImpulseConstraintSolver solver;
    btRigidBody scenery{0, nullptr, nullptr};
    // Manifolds point at the bodies in here, and a deque does not move its elements when it grows
    // at the end.
    std::deque<Twin> twins;
    std::deque<btPersistentManifold> manifolds;

    btRigidBody& TwinOf(RigidBody* body) {
        // Scenery has no mass, which to Bullet means immovable, so one resting body can stand in
        // for everything that is not dynamic.
        if (body == nullptr || !body->IsDynamic()) return scenery;
        const auto known = std::ranges::find_if(twins, [&](const Twin& twin) { return &twin.body == body; });
        if (known != twins.end()) return known->solved;
        Load(twins.emplace_back(*body));
        return twins.back().solved;
    }
};

ContactSolver::ContactSolver() : workspace(std::make_unique<Workspace>()) {}
ContactSolver::~ContactSolver() = default;

void ContactSolver::Load(Twin& twin) {
    const RigidBody& body = twin.body;
    // The body's own inverse inertia already leaves out the frozen axes, which Bullet's angular factor does not do
    // exactly.
    btMatrix3x3 inverse = ToBullet(body.motion.inverseInertia * body.mass);
    btMatrix3x3 axes;
    // Leaves the diagonal in `inverse` and the principal axes in `axes`. The factor of mass put in
    // above is divided out again below.
    inverse.diagonalize(axes, 1e-6f, 20);
    twin.before = btTransform(axes, ToBullet(body.motion.center));
    // Clears Bullet's default flag for gyroscopic forces, which the solver would otherwise add to
    // the spin.
    twin.solved.setFlags(0);
    twin.solved.setMassProps(body.mass, ToBullet(kOne));
    twin.solved.setInvInertiaDiagLocal(btVector3(inverse[0][0], inverse[1][1], inverse[2][2]) / body.mass);
    twin.solved.setLinearFactor(ToBullet(body.FreeAxes(Freeze::PositionX)));
    // Also works out the inverse inertia in world space, so it has to follow the local one.
    twin.solved.setCenterOfMassTransform(twin.before);
    twin.solved.setLinearVelocity(ToBullet(body.motion.velocity));
    twin.solved.setAngularVelocity(ToBullet(body.motion.spin));
}

void ContactSolver::Store(const Twin& twin) {
    RigidBody& body = twin.body;
    body.motion.velocity = FromBullet(twin.solved.getLinearVelocity());
    body.motion.spin = FromBullet(twin.solved.getAngularVelocity());
    const btTransform& after = twin.solved.getWorldTransform();
    if (after == twin.before) return;
    body.motion.center = FromBullet(after.getOrigin());
    if ((body.frozen & Freeze::Rotation) == Freeze::Rotation) return;
    // The twin's frame is the principal axes, not the body's own, so only the turn between its two
    // poses can be passed on.
    const Quat turn = glm::quat_cast(FromBullet(after.getBasis().timesTranspose(twin.before.getBasis())));
    body.pose.rotation = Normalized(turn * body.pose.rotation);
}

void ContactSolver::Add(const ContactPoint& contact) {
    const btRigidBody& a = workspace->TwinOf(contact.body);
    const btRigidBody& b = workspace->TwinOf(contact.otherBody);
    const btVector3 normal = ToBullet(contact.normal);
    std::deque<btPersistentManifold>& manifolds = workspace->manifolds;
    // A normal may differ by about 8 degrees from that of the manifold's first point. A box in a
    // corner thus gets one manifold for the floor and one for the wall, and neither crowds out the
    // other's points.
    const auto known = std::ranges::find_if(manifolds, [&](const btPersistentManifold& manifold) {
        return manifold.getBody0() == &a && manifold.getBody1() == &b &&
               manifold.getContactPoint(0).m_normalWorldOnB.dot(normal) > kSameNormal;
    });
    btPersistentManifold& manifold =
        known != manifolds.end() ? *known : manifolds.emplace_back(&a, &b, 0, kAnyGap, kAnyGap);

    const btVector3 onB = ToBullet(contact.position);
    const btVector3 onA = onB + normal * contact.gap;
    // These relative points matter when a fifth arrives and the manifold chooses which to keep;
    // the solver itself reads the world positions set below.
    btManifoldPoint point(onA - a.getCenterOfMassPosition(), onB, normal, std::max(contact.gap, -kDeepest));
    point.m_positionWorldOnA = onA;
    point.m_positionWorldOnB = onB;
    point.m_combinedFriction = contact.friction;
    manifold.addManifoldPoint(point);
}

void ContactSolver::Solve(std::span<const ContactPoint> contacts) {
    if (contacts.empty()) return;
    for (const ContactPoint& contact : contacts) Add(contact);

    std::vector<btCollisionObject*> bodies;
    for (Twin& twin : workspace->twins) bodies.push_back(&twin.solved);
    std::vector<btPersistentManifold*> manifolds;
    for (btPersistentManifold& manifold : workspace->manifolds) manifolds.push_back(&manifold);
    workspace->solver.solveGroup(bodies.data(), static_cast<int>(bodies.size()), manifolds.data(),
                                 static_cast<int>(manifolds.size()), nullptr, 0, SolverSettings(), nullptr, nullptr);

    for (const Twin& twin : workspace->twins) Store(twin);
    workspace->manifolds.clear();
    workspace->twins.clear();
}

}  // namespace kv
