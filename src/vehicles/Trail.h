#pragma once

#include <memory>
#include <optional>

#include "platform/core/Handle.h"
#include "platform/math/Vector.h"

namespace kv {

class Fields;
class Material;
class Mesh;
class SceneObject;

namespace VehicleBehaviour::Trails {

struct TrailStyle {
    std::shared_ptr<Material> material;
    float width = 0.1f;
    float decayTime = 1;         ///< Seconds in which a mark fades out.
    int roughness = 0;           ///< Frames skipped between two samples.
    bool softSourceEnd = false;  ///< The newest end stays transparent.
    Vec3 offset = kZero;         ///< From the followed object, in world space.

    void Describe(Fields& fields);
};

/// One tyre mark: a ribbon in world space that grows behind an object until it is finished, and fades from its tail.
class Trail {
public:
    Trail(const TrailStyle& style, SceneObject& followed);
    ~Trail();
    Trail(const Trail&) = delete;
    Trail& operator=(const Trail&) = delete;

    void Update();
    void Finish() { followed = nullptr; }
    /// Finished and wholly faded.
    [[nodiscard]] bool IsDead() const { return dead; }

private:
    void Sample();
    /// False when there was nothing left to fade.
    bool Fade();

    TrailStyle style;
    Handle<SceneObject> followed;
    Handle<SceneObject> object;
    std::shared_ptr<Mesh> mesh;
    std::optional<Vec3> previousPosition;
    int rough = 0;  ///< Frames until the next sample.
    bool dead = false;
};

}  // namespace VehicleBehaviour::Trails
}  // namespace kv
