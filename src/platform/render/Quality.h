#pragma once

/// What the player trades for speed. The settings last for the process.
namespace kv::Quality {

/// Samples a pixel on the screen; 0 is off. It starts at 4, and the device uses as many as it has.
[[nodiscard]] int AntiAliasing();
void SetAntiAliasing(int samples);

/// How many times the textures of the resource store are halved, from their first use on.
[[nodiscard]] int TextureLimit();
void SetTextureLimit(int halvings);

/// Whether moving things cast real shadows. It starts off: templates then show their painted ones.
[[nodiscard]] bool Shadows();
void SetShadows(bool on);

}  // namespace kv::Quality
