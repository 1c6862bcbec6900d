#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/HookList.h"
#include "platform/scene/RoutineRunner.h"
#include "platform/scene/SceneObject.h"

namespace kv {

/// Owns the scene's objects and runs their callbacks. For the engine and the scene's own files; the game uses Scene.h.
class SceneLoop {
public:
    [[nodiscard]] static SceneLoop& Get();

    void RunPhysicsStep();
    void ResumeAfterPhysicsStep() { routines.ResumeAfterPhysicsStep(); }
    /// Updates, routines, destructions that are due, after-updates.
    void RunUpdates();
    /// Runs the OnStart of everything that has been enabled for the first time.
    void StartNewcomers();
    /// Frees what was destroyed.
    void EndFrame();

    /// Destroys the objects of the current scene, and with `everything` those that are kept across scenes too.
    void Clear(bool everything);
    /// Makes roots of the children of an inactive object and brings them to life together.
    void Unwrap(SceneObject& wrapper);
    static void KeepAcrossScenes(SceneObject& root) { root.keptAcrossScenes = true; }

    [[nodiscard]] const std::vector<SceneObject*>& Roots() const { return roots; }
    [[nodiscard]] std::size_t ObjectCount() const { return objects.size(); }

private:
    friend class Component;
    friend class SceneObject;

    struct DelayedCall {
        float time;
        std::function<void()> call;
    };

    static void RefreshInOrder(std::vector<Component*>& components);
    SceneObject& Adopt(std::unique_ptr<SceneObject> object);
    void Bury(SceneObject& object);
    void Enlist(Component& component);
    void CallAfter(float gameSeconds, std::function<void()> call);
    void RunDueCalls();

    std::vector<std::unique_ptr<SceneObject>> objects;  ///< In no order.
    std::vector<SceneObject*> roots;
    std::vector<std::unique_ptr<Handled>> destroyed;
    std::vector<Handle<Component>> newcomers;
    std::vector<DelayedCall> delayedCalls;
    HookList steppers{Hook::PhysicsStep, &Component::PhysicsStep};
    HookList updaters{Hook::Update, &Component::Update};
    HookList afterUpdaters{Hook::AfterUpdate, &Component::AfterUpdate};
    RoutineRunner routines;
};

/// Lets a pending scene take over, if it may. Called at the start of a frame.
void ActivatePendingScene();

}  // namespace kv
