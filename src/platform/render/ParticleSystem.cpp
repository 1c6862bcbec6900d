/*
 * Simulates particles on the CPU and shows them through a MeshRenderer on a separate object. Each
 * AfterUpdate ages the living, adds the births that are due, drops the expired and rebuilds the
 * whole mesh. The renderer's object exists only while there are particles to show.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/core/Time.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Fields.h"

namespace kv {

void ParticleSystem::Describe(Fields& fields) {
    fields("material", material);
    fields("playOnStart", playOnStart);
    fields("rate", rate);
    fields("lifetime", lifetime);
    fields("speed", speed);
    fields("spread", spread);
    fields("startSize", startSize);
    fields("endSize", endSize);
    fields("startColor", startColor);
    fields("endColor", endColor);
}

void ParticleSystem::OnStart() {
    // Without this, the first births would be spread from the world's origin.
    lastPosition = Object().Position();
    if (playOnStart) Play();
}

void ParticleSystem::AfterUpdate() {
    const float seconds = Time::Delta();
    for (Particle& particle : particles) {
        particle.position += particle.velocity * seconds;
        particle.age += seconds;
    }
    // Births come after the move, as Emit has already moved them by their age, and before the
    // erasing, as a long frame may bear particles that are past their lifetime.
    if (playing) Emit(seconds);
    std::erase_if(particles, [this](const Particle& particle) { return particle.age >= lifetime; });
    lastPosition = Object().Position();
    Show();
}

void ParticleSystem::OnDisable() {
    particles.clear();
    Show();
}

// Births are spread over the frame and over the way that the object came, so that a fast emitter leaves no gaps.
void ParticleSystem::Emit(float seconds) {
    // At a rate of 60, a frame of 0.04 seconds owes 2.4: two are born, aged 1.4 / 60 and 0.4 / 60
    // seconds, and 0.4 is carried over. A frame of no length adds nothing, so the division by
    // seconds is not reached.
    for (owed += rate * seconds; owed >= 1; owed -= 1) {
        const float age = (owed - 1) / rate;
        const float pitch = random.Range(-spread, spread);
        const Vec3 velocity = Object().Rotation() * Euler(pitch, random.Range(-spread, spread), 0) * kForward * speed;
        particles.push_back({Lerp(Object().Position(), lastPosition, age / seconds) + velocity * age, velocity, age});
    }
}

// A particle's four vertices all lie at its centre; the shader moves each along its uv, which carries the size.
void ParticleSystem::Show() {
    if (particles.empty()) {
        if (renderer) renderer->Object().Destroy();
        return;
    }
    if (!renderer) renderer = SceneObject::Create("Particles").Add<MeshRenderer>(nullptr, Materials{material});

    std::vector<Vertex> vertices;
    SubMesh quads;
    for (const Particle& particle : particles) {
        // AfterUpdate has erased all that reached their lifetime, so this stays below 1 and does
        // not divide by zero.
        const float progress = particle.age / lifetime;
        const float radius = Lerp(startSize, endSize, progress) / 2;
        const auto first = static_cast<std::uint32_t>(vertices.size());
        for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
            vertices.push_back({particle.position, kUp, corner * radius, Lerp(startColor, endColor, progress)});
        }
        quads.triangles.insert(quads.triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    renderer->mesh = std::make_shared<Mesh>(std::move(vertices), std::vector{std::move(quads)});
}

}  // namespace kv
