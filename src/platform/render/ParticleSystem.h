#pragma once

#include <memory>
#include <vector>

#include "platform/core/Random.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace kv {

class Material;
class MeshRenderer;

/// Sends soft puffs along its object's forward axis. They live in world space, and never touch the game's chance.
///
///     "ParticleSystem": {"material": "Materials/Particle", "playOnStart": false, "rate": 60, "lifetime": 0.4,
///                        "speed": 8, "spread": 10, "startSize": 0.8, "endSize": 0.2, "startColor": "#ffe066",
///                        "endColor": "#ff450000"}
class ParticleSystem final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void AfterUpdate() override;
    void OnDisable() override;

    void Play() { playing = true; }
    /// The particles under way live out their time.
    void Stop() { playing = false; }
    [[nodiscard]] bool IsPlaying() const { return playing; }
    [[nodiscard]] std::size_t ParticleCount() const { return particles.size(); }

    std::shared_ptr<Material> material;
    bool playOnStart = false;
    float rate = 60;        ///< Particles a second.
    float lifetime = 0.4f;  ///< Seconds.
    float speed = 8;
    float spread = 10;  ///< Degrees off the axis.
    float startSize = 0.8f;
    float endSize = 0.2f;
    Color startColor = kWhite;
    Color endColor = kWhite.WithAlpha(0);

private:
    struct Particle {
        Vec3 position = kZero;
        Vec3 velocity = kZero;
        float age = 0;
    };

    void Emit(float seconds);
    void Show();

    std::vector<Particle> particles;
    Handle<MeshRenderer> renderer;
    RandomStream random;
    Vec3 lastPosition = kZero;
    float owed = 0;  ///< The fraction of a particle left over from the last frame.
    bool playing = false;
};

}  // namespace kv
