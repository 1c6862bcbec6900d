#pragma once

#include <cstdint>
#include <vector>

#include "platform/physics/BoundsTree.h"
#include "platform/physics/Collider.h"
#include "platform/scene/SceneObject.h"

namespace kv {

class WheelCollider;

/// The running colliders, bodies and wheels. Changes are only noted; Settle works them in before anything is read.
/// Colliders without a body live in a tree, the others are reached through their few bodies.
class PhysicsWorld {
public:
    struct Entry {
        Collider* collider = nullptr;
        const SceneObject* object = nullptr;
        std::uint64_t serial = 0;  ///< Rises in the order of enabling.
        RigidBody* body = nullptr;
        Shape shape;  ///< In world space. With a body, current only as Find returns it.
        bool stale = false;
    };
    using Entries = std::vector<const Entry*>;
    enum class Among { All, Bodiless };

    [[nodiscard]] static PhysicsWorld& Get();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void MarkStale(const Collider& collider);
    void NoteMove(const Collider& collider);
    [[nodiscard]] RigidBody* BodyOf(const Collider& collider);

    void Add(RigidBody& body);
    void Remove(RigidBody& body);
    void Add(WheelCollider& wheel);
    void Remove(WheelCollider& wheel);
    void MarkWheelsStale() { wheelsStale = true; }

    void Settle();
    [[nodiscard]] const std::vector<RigidBody*>& Bodies() const { return bodies; }

    /// The colliders on `mask`, triggers too, that may reach the box or the ray: in the order of enabling, and valid
    /// until the next search or change.
    [[nodiscard]] const Entries& Find(const Bounds& bounds, LayerMask mask, Among among = Among::All);
    [[nodiscard]] const Entries& Find(const Ray& ray, float maxDistance, LayerMask mask);

private:
    void SettleColliders();
    void SettleWheels();
    [[nodiscard]] RigidBody* BodyAbove(const SceneObject& object) const;
    static void SetBody(Entry& entry, RigidBody* body);
    template <class Reaches>
    const Entries& Gather(const std::vector<int>& ids, LayerMask mask, Among among, Reaches reaches);

    std::vector<Entry> entries;
    std::vector<int> freeEntries;
    std::vector<int> staleEntries;
    std::uint64_t nextSerial = 0;
    BoundsTree tree;
    std::vector<BoundsTree::Change> changes;
    Entries found;

    std::vector<RigidBody*> bodies;
    std::vector<WheelCollider*> wheels;
    bool wheelsStale = false;
};

}  // namespace kv
