#pragma once

#include <vector>

#include "platform/physics/ContactFinder.h"

namespace kv {

/// Remembers what touched in the last step, and tells the listeners what has changed.
class ContactReporter {
public:
    void Report(const ContactFinder& finder);

private:
    struct Touch {
        Handle<SceneObject> a;
        Handle<SceneObject> b;
        Vec3 point = kZero;
        Vec3 normal = kUp;  ///< Away from `b`.

        [[nodiscard]] bool operator==(const Touch& other) const;
    };
    struct Visit {
        Handle<Collider> trigger;
        Handle<RigidBody> body;
        Handle<Collider> part;

        [[nodiscard]] bool operator==(const Visit& other) const;
    };

    [[nodiscard]] std::vector<Touch> TouchesIn(const ContactFinder& finder) const;
    static void Tell(const Touch& touch, bool begins);
    static void Tell(const Visit& visit, bool begins);
    template <class Pair>
    static void TellChanges(std::vector<Pair>& known, std::vector<Pair> now);

    std::vector<Touch> touches;
    std::vector<Visit> visits;
};

}  // namespace kv
