#pragma once

#include <cstdint>
#include <type_traits>

#include "platform/core/Handle.h"
#include "platform/scene/Routine.h"

namespace kv {

class Fields;
class SceneObject;

/// The callbacks that the scene visits only where a component overrides them.
enum class Hook : std::uint8_t { Update = 1, AfterUpdate = 2, PhysicsStep = 4, Moved = 8 };

/// A piece of behaviour or data on a scene object. Override the callbacks in public.
class Component : public Handled {
public:
    /// Hide this to have a type created, enabled and updated before (lower) or after (higher) the others. Equal orders
    /// go by the order of the object tree, and then of enabling.
    static constexpr int kOrder = 0;

    /// Names the fields that a template may set and the actions that it may bind. A subclass calls its base's first.
    virtual void Describe(Fields& /*fields*/) {}

    /// Once, when the object is first active, enabled or not. The authored fields of the whole template are set.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, just before the first update or physics step.
    virtual void OnStart() {}
    virtual void PhysicsStep() {}
    virtual void Update() {}
    virtual void AfterUpdate() {}
    virtual void OnDisable() {}
    /// Only after an OnCreate. Handles to the component still hold.
    virtual void OnDestroy() {}

    /// While running: `mover`, this object or one above it, changed its pose. Only take a note: the move is still
    /// being passed down the tree, so read poses later.
    virtual void OnMoved(const SceneObject& /*mover*/) {}
    /// While running: this object, or one above it, got another parent.
    virtual void OnReparented() {}

    /// Not yet set inside the constructor.
    [[nodiscard]] SceneObject& Object() const { return *object; }

    [[nodiscard]] bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled on an active object: between OnEnable and OnDisable.
    [[nodiscard]] bool IsRunning() const { return running; }

    /// Removes the component. It reads as missing at once; its memory goes at the end of the frame.
    void Destroy();
    void DestroyAfter(float gameSeconds);

    /// Runs `routine` up to its first wait. It ends when this component is destroyed or its object is deactivated, and
    /// does not start on an inactive object.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);

private:
    friend class SceneObject;
    friend class HookList;
    friend class SceneLoop;

    [[nodiscard]] bool Has(Hook hook) const { return (hooks & static_cast<std::uint8_t>(hook)) != 0; }
    /// Runs the callbacks that the enabled flag and the object's activity now call for.
    void Refresh();
    void Stop();
    void End();

    SceneObject* object = nullptr;
    int order = 0;
    std::uint8_t hooks = 0;
    std::uint8_t listed = 0;  ///< The hooks whose lists hold this component.
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool ending = false;
    bool hasRoutines = false;
};

/// What the scene must know of a component's class.
struct ComponentTraits {
    int order = 0;
    std::uint8_t hooks = 0;

    template <class T>
    [[nodiscard]] static constexpr ComponentTraits Of() {
        constexpr auto bit = []<class Own, class Base>(Hook hook, Own, Base) {
            return std::is_same_v<Own, Base> ? 0 : static_cast<int>(hook);
        };
        return {T::kOrder, static_cast<std::uint8_t>(bit(Hook::Update, &T::Update, &Component::Update) |
                                                     bit(Hook::AfterUpdate, &T::AfterUpdate, &Component::AfterUpdate) |
                                                     bit(Hook::PhysicsStep, &T::PhysicsStep, &Component::PhysicsStep) |
                                                     bit(Hook::Moved, &T::OnMoved, &Component::OnMoved))};
    }
};

}  // namespace kv
