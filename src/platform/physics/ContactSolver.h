#pragma once

#include <memory>
#include <span>

namespace kv {

class RigidBody;
struct ContactPoint;

/// Hands one step's contacts to Bullet's solver, and its new velocities back to the bodies. Overlaps are worked off by
/// moving, not by speed, so that nothing is flung.
class ContactSolver {
public:
    ContactSolver();
    ~ContactSolver();

    void Solve(std::span<const ContactPoint> contacts);

private:
    struct Twin;
    struct Workspace;

    static void Load(Twin& twin);
    static void Store(const Twin& twin);
    void Add(const ContactPoint& contact);

    std::unique_ptr<Workspace> workspace;
};

}  // namespace kv
