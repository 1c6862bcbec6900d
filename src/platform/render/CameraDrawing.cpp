/*
 * Draws one camera's picture. Camera::Render picks the effects that change the frame, then draws
 * the scene either straight into its destination or into a borrowed frame, which a copy or the
 * chain of effects carries on. DrawScene clears, sets the view's uniforms, draws opaque batches,
 * sky and transparent batches in that order, and raises `rendered` last. During that event
 * viewForLines points at a view on DrawScene's stack, which Graphics::DrawLines needs to turn
 * world-space lines into ribbons; with no such view it draws nothing.
 */
#include <algorithm>
#include <utility>

#include "platform/core/ProcessState.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawQueue.h"
#include "platform/render/ImageEffect.h"
#include "platform/render/Quality.h"
#include "platform/render/View.h"

namespace kv {
namespace {

/// Set while a camera raises `rendered`.
ProcessState<const View*> viewForLines;

std::vector<ImageEffect*> EffectsOf(const Camera& camera) {
    std::vector<ImageEffect*> effects = camera.Object().GetAll<ImageEffect>();
    std::erase_if(effects, [](const ImageEffect* effect) { return !effect->IsEnabled() || !effect->ChangesFrame(); });
    return effects;
}

RenderTextureSettings FrameSettings(const Camera& camera) {
    if (camera.target) return camera.target->Settings();
    // The lower limit of 1 lets Render recognise a frame without multisampling by `samples == 1`,
    // even if the setting is 0.
    return {Screen::Width(), Screen::Height(), 24, std::max(Quality::AntiAliasing(), 1)};
}

void SetViewUniforms(Properties& uniforms, const View& view) {
    uniforms.SetMatrix("_ViewProjection", view.viewProjection);
    uniforms.SetVector("_CameraPosition", {view.position, 1});
    uniforms.SetFloat("_PixelSize", view.pixelSize);
}

/// The sky's shader gets the directions through the view's corners from "_ClipToDirection".
void DrawSky(GpuDevice& device, const Camera& camera) {
    const Mat4 projection = camera.Projection();
    // Undoes the projection's scale: at a vertical field of view of 60 degrees projection[1][1] is
    // 1.732, so y is stretched by 0.577, the tangent of 30 degrees.
    const Vec3 stretch(1 / projection[0][0], 1 / projection[1][1], 1);
    device.builtIns.SetMatrix("_ClipToDirection", PoseMatrix(kZero, camera.Object().Rotation(), stretch));
    if (device.Use(*camera.sky)) device.DrawSkyTiles();
}

void DrawScene(GpuDevice& device, const Camera& camera, RenderTexture* frame) {
    const View view(camera);
    const Rect whole = device.Bind(frame);
    // A GL clear ignores the viewport but obeys the scissor, so a camera on part of the frame
    // needs both, set before the clear.
    if (const Rect pixels = camera.PixelRect(); pixels != whole) {
        device.SetViewport(pixels);
        device.SetScissor(pixels);
    }
    const bool keepsColor = camera.clear == ClearMode::Depth;
    if (camera.clear != ClearMode::Nothing) device.Clear(keepsColor ? std::nullopt : std::optional(camera.background));

    SetViewUniforms(device.builtIns, view);
    // Building the queue sends the instance rows that both draws below index into. DrawLines
    // replaces them with its own, so `rendered` must stay behind the last draw.
    const DrawQueue queue(device, RenderList::Instance().Cull(view));
    queue.DrawOpaque();
    if (camera.clear == ClearMode::Sky && camera.sky) DrawSky(device, camera);
    queue.DrawTransparent();

    // A handler may render another camera, which sets its own view here; putting the outer one
    // back lets the handler go on drawing lines.
    const View* outer = std::exchange(*viewForLines, &view);
    camera.rendered();
    *viewForLines = outer;
}

void ApplyEffects(GpuDevice& device, std::span<ImageEffect* const> effects, std::shared_ptr<RenderTexture> frame,
                  RenderTexture* destination) {
    // Needs at least one effect. Of three, the first two fill borrowed frames and the third fills
    // the destination, since an effect reads one texture while it fills another.
    for (ImageEffect* effect : effects.first(effects.size() - 1)) {
        std::shared_ptr<RenderTexture> next = device.Borrow({frame->Width(), frame->Height()});
        effect->Apply(frame, next.get());
        frame = std::move(next);
    }
    effects.back()->Apply(frame, destination);
}

/// A line as a ribbon that faces the camera and is equally wide on screen from end to end.
void AddRibbon(const View& view, const ColoredLine& line, float width, std::vector<Vertex>& vertices,
               SubMesh& ribbons) {
    const Vec3 sight = view.orthographic ? view.forward : Normalized(line.from - view.position);
    const Vec3 side = Normalized(Cross(Normalized(line.to - line.from), sight)) * (width / 2);
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const Vec3& end : {line.from, line.to}) {
        // A pixel covers more of the world farther away, so each end gets its own offset. For a
        // width of 2, `side` has length 1 and each vertex moves by one pixel.
        const Vec3 offset = side * view.PixelSizeAt(view.DepthOf(end));
        vertices.push_back({.position = end - offset, .color = line.color});
        vertices.push_back({.position = end + offset, .color = line.color});
    }
    ribbons.triangles.insert(ribbons.triangles.end(), {first, first + 1, first + 2, first + 2, first + 1, first + 3});
}

}  // namespace

void Camera::Render() {
    GpuDevice* device = GpuDevice::Current();
    if (!device) return;
    const std::vector<ImageEffect*> effects = EffectsOf(*this);
    const RenderTextureSettings settings = FrameSettings(*this);
    // A target goes without the detour whatever its sample count, because its own settings would
    // be borrowed anyway.
    if (effects.empty() && (target || settings.samples == 1)) return DrawScene(*device, *this, target.get());

    std::shared_ptr<RenderTexture> frame = device->Borrow(settings);
    DrawScene(*device, *this, frame.get());
    // Only a camera without a target gets here, so the multisampled frame goes to the screen.
    if (effects.empty()) return device->Copy(*frame, nullptr);
    ApplyEffects(*device, effects, std::move(frame), target.get());
}

void Graphics::DrawLines(std::span<const ColoredLine> lines, const Material& material, float width) {
    GpuDevice* device = GpuDevice::Current();
    if (!device || !*viewForLines || lines.empty() || !device->Use(material)) return;
    std::vector<Vertex> vertices;
    SubMesh ribbons;
    for (const ColoredLine& line : lines) AddRibbon(**viewForLines, line, width, vertices, ribbons);
    const InstanceRows identity(1);
    device->SetInstances({&identity, 1});
    device->DrawInstances(Mesh(std::move(vertices), {std::move(ribbons)}), 0, 0, 0, 1);
}

}  // namespace kv
