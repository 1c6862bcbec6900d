#pragma once

#include <optional>
#include <span>
#include <string>

#include "platform/math/Color.h"
#include "platform/math/Geometry.h"
#include "platform/render/Image.h"

namespace kv {

class Material;
class RenderTexture;
class Texture;

struct ColoredLine {
    Vec3 from = kZero;
    Vec3 to = kZero;
    Color color = kWhite;
};

struct OverlayVertex {
    Vec2 position{0, 0};  ///< Screen pixels.
    Vec2 uv{0, 0};
    Color color = kWhite;
};

struct OverlayBatch {
    std::span<const OverlayVertex> vertices;
    std::span<const std::uint32_t> triangles;  ///< Of either winding.
    const Texture* texture = nullptr;          ///< The shader's "_MainTex"; null is white.
    const Material* material = nullptr;        ///< Null blends texture times colour, premultiplied or not.
    std::optional<Rect> scissor;               ///< Screen pixels.
};

/// Drawing as a whole. Without a display every call is harmless and every picture is blank.
namespace Graphics {

[[nodiscard]] bool IsAvailable();
[[nodiscard]] std::string DeviceName();
[[nodiscard]] int MemoryMegabytes();
/// Sent to the device in the last frame, by all cameras and the overlay.
[[nodiscard]] int TriangleCount();

/// Copies `source` over all of `destination`; null is the screen.
void Blit(const Texture& source, RenderTexture* destination);
/// Much faster than Blit where the sizes are equal.
void Copy(const RenderTexture& source, RenderTexture* destination);
/// Blits through a pass of `material`, which reads `source` as "_MainTex". `area` limits it, in viewport units.
void Blit(const Texture& source, RenderTexture* destination, const Material& material, int pass = 0,
          const Rect& area = {0, 0, 1, 1});

/// World-space lines, `width` pixels wide; call it from Camera::rendered. "Custom/Lines" is the depth-tested shader
/// for them, "Custom/LinesOnTop" the one that shows through everything.
void DrawLines(std::span<const ColoredLine> lines, const Material& material, float width = 2);

/// Flat triangles on top of the cameras, without anti-aliasing; call it between DrawCameras and EndFrame.
void DrawOverlay(const OverlayBatch& batch);

/// The last frame that was drawn off-screen, opaque.
[[nodiscard]] Image ReadScreen();
/// Waits until the device has drawn everything: for timing.
void Finish();

/// Off leaves out the enabled cameras and the overlay, so that unwatched frames run fast. Camera::Render still draws.
void SetDrawsFrames(bool draws);
/// Whether this frame is drawn at all.
[[nodiscard]] bool DrawsFrames();

// Called by the engine.
void Start();
void DrawCameras();
void EndFrame();
void Stop();

}  // namespace Graphics
}  // namespace kv
