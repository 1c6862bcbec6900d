/*
 * Compares a step's contacts and trigger overlaps with those of the last report and tells the
 * listeners on both objects what began and what ended. Report turns the finder's raw pointers into
 * lists of handles; TellChanges then swaps in each new list and calls Tell for the differences,
 * ends before begins. Contacts are told before triggers, so a contact listener may already have
 * destroyed something that a trigger pair names, which is why handles are tested again on the way.
 */
#include "platform/physics/ContactReporter.h"

#include <algorithm>
#include <utility>

#include "platform/physics/Listeners.h"

namespace kv {
namespace {

/// A contact begins below this gap but lasts up to the finder's margin, so that it does not flicker.
constexpr float kTouchingGap = 0.005f;

template <class T>
bool Holds(const std::vector<T>& items, const T& item) {
    return std::ranges::find(items, item) != items.end();
}

/// A listener may add or destroy components, its own too.
template <class Listener, class Call>
void ForEachListener(const SceneObject* object, Call call) {
    if (object == nullptr) return;
    std::vector<std::pair<Handle<Component>, Listener*>> listeners;
    for (const auto& component : object->Components()) {
        if (auto* listener = dynamic_cast<Listener*>(component.get())) listeners.emplace_back(*component, listener);
    }
    for (const auto& [component, listener] : listeners) {
        // The raw listener pointer is used only after its handle shows that no earlier call has
        // destroyed the component.
        if (component && component->IsRunning()) call(*listener);
    }
}

}  // namespace

bool ContactReporter::Touch::operator==(const Touch& other) const {
    // Point and normal are left out, so a contact that slides along a surface stays the same
    // touch.
    return a.Key() == other.a.Key() && b.Key() == other.b.Key();
}

bool ContactReporter::Visit::operator==(const Visit& other) const {
    // The part is left out, so further colliders of a body that is already inside start no second
    // visit.
    return trigger.Key() == other.trigger.Key() && body.Key() == other.body.Key();
}

std::vector<ContactReporter::Touch> ContactReporter::TouchesIn(const ContactFinder& finder) const {
    std::vector<Touch> now;
    for (const ContactPoint& contact : finder.Contacts()) {
        SceneObject& other = contact.otherBody != nullptr ? contact.otherBody->Object() : contact.other->Object();
        const Touch touch{contact.body->Object(), other, contact.position, contact.normal};
        // At a final gap of 0.02 a new pair is left out, being over 0.005, but a pair known from
        // the last report stays until the finder lists it no more. The first contact that passes
        // gives the pair its point and normal.
        if (!Holds(now, touch) && (contact.finalGap <= kTouchingGap || Holds(touches, touch))) now.push_back(touch);
    }
    return now;
}

void ContactReporter::Tell(const Touch& touch, bool begins) {
    const auto tell = [&](const Handle<SceneObject>& own, const Handle<SceneObject>& other, Vec3 normal) {
        ForEachListener<IContactListener>(own, [&](IContactListener& listener) {
            // An end goes out even when the other object is gone, with null in its place; a begin
            // needs both.
            if (!begins) return listener.OnContactEnd({other, touch.point, normal});
            if (other) listener.OnContactBegin({other, touch.point, normal});
        });
    };
    tell(touch.a, touch.b, touch.normal);
    tell(touch.b, touch.a, -touch.normal);
}

void ContactReporter::Tell(const Visit& visit, bool begins) {
    const auto tell = [&](const Component* own, const Handle<Collider>& other) {
        ForEachListener<ITriggerListener>(own != nullptr ? &own->Object() : nullptr, [&](ITriggerListener& listener) {
            if (other) begins ? listener.OnTriggerEnter(*other) : listener.OnTriggerExit(*other);
        });
    };
    tell(visit.trigger, visit.part);
    tell(visit.body, visit.trigger);
}

template <class Pair>
void ContactReporter::TellChanges(std::vector<Pair>& known, std::vector<Pair> now) {
    const std::vector<Pair> before = std::exchange(known, std::move(now));
    for (const Pair& pair : before) {
        if (!Holds(known, pair)) Tell(pair, false);
    }
    for (const Pair& pair : known) {
        if (!Holds(before, pair)) Tell(pair, true);
    }
}

void ContactReporter::Report(const ContactFinder& finder) {
    // Both lists become handles before the first listener can destroy anything.
    std::vector<Visit> visiting;
    for (const TriggerOverlap& overlap : finder.Triggers())
        visiting.push_back({overlap.trigger, overlap.body, overlap.part});
    TellChanges(touches, TouchesIn(finder));
    TellChanges(visits, std::move(visiting));
}

}  // namespace kv
