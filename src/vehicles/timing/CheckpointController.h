#pragma once

#include <vector>

#include "platform/core/Signal.h"
#include "platform/physics/Listeners.h"
#include "platform/scene/Component.h"

namespace kv {

/// On a trigger: a gate that the player's car passes.
class Checkpoint final : public Component, public ITriggerListener {
public:
    void OnTriggerEnter(Collider& other) override;

    Signal<> CheckpointActivated;
};

/// Keeps its object facing another. Authored: `{"smooth": true, "damping": 6}`.
class LookAtTargetController final : public Component {
public:
    void Describe(Fields& fields) override;
    void AfterUpdate() override;

    Handle<SceneObject> Target;

private:
    bool smooth = true;
    float damping = 6;  ///< The share of the remaining turn that it takes in a second.
};

/// Shows a chain of checkpoints one at a time. Its arrow rides on the player's car, at its authored place above the
/// car's top, and points to the next one.
///
///     "CheckpointController": {"CheckpointsList": ["gate0", "gate1"], "Arrow": "arrow"}
class CheckpointController final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;

    /// Null when the chain is done.
    [[nodiscard]] Checkpoint* CurrentCheckpoint() const;

private:
    void ShowCurrent();

    std::vector<Handle<Checkpoint>> checkpoints;
    Handle<LookAtTargetController> arrow;
    std::size_t checkpointId = 0;
};

}  // namespace kv
