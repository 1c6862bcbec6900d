#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/scene/Component.h"

namespace kv {

/// Holds the started routines and resumes them in the order they were started.
class RoutineRunner {
public:
    RoutineId Start(Component& owner, Routine routine);
    void Stop(RoutineId id);
    void StopAllOf(const Component& owner);

    void ResumeAfterUpdates();
    void ResumeAfterPhysicsStep();

private:
    struct Running {
        RoutineId id = 0;
        Handle<Component> owner;
        std::optional<Routine> routine;  ///< Empty once it has ended.
        bool executing = false;
        bool stopped = false;
    };

    static void Resume(Running& running);
    static void Stop(Running& running);
    void ResumeDue(bool physicsStep);

    std::vector<std::unique_ptr<Running>> routines;
    RoutineId lastId = 0;
};

}  // namespace kv
