/*
 * Owns the one GpuDevice and offers the drawing that belongs to no single camera: blits, the
 * overlay, reading the screen and the steps of a frame. Start makes the device if the window has a
 * context and Stop drops it; in between, a frame is DrawCameras, any overlays, then EndFrame,
 * which also presents the window. These steps ask DrawsFrames, while blits and copies ask only for
 * the device, so they work in undrawn frames too.
 */
#include "platform/render/Graphics.h"

#include <epoxy/gl.h>
#include <unistd.h>

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/core/ProcessState.h"
#include "platform/device/Screen.h"
#include "platform/device/Window.h"
#include "platform/render/Camera.h"
#include "platform/render/gl/GpuDevice.h"
#include "platform/storage/Resources.h"

namespace kv::Graphics {
namespace {

/// Follows the graphics context, not the process state.
std::unique_ptr<GpuDevice> device;

struct Frames {
    bool drawn = true;
    std::shared_ptr<Material> overlay;
    std::shared_ptr<Material> copy;
};
ProcessState<Frames> frames;

const Material& BuiltIn(std::shared_ptr<Material>& kept, std::string_view shader) {
    if (!kept) kept = std::make_shared<Material>(Resources::Load<Shader>(shader));
    return *kept;
}

/// Values for one draw; they must not outlive `texture`.
Properties WithMainTexture(const Texture& texture) {
    Properties values;
    // An aliasing pointer with an empty owner: it refers to the texture without counting, so
    // textures that no shared_ptr holds work as well.
    values.SetTexture("_MainTex", {std::shared_ptr<void>(), &texture});
    values.SetFloat("_Premultiplied", texture.IsPremultiplied() ? 1 : 0);
    return values;
}

}  // namespace

bool IsAvailable() {
    return device != nullptr;
}

std::string DeviceName() {
    return device ? reinterpret_cast<const char*>(glGetString(GL_RENDERER)) : "None";
}

// The API does not tell. Phones and software renderers draw from main memory, of which a quarter is a fair share.
int MemoryMegabytes() {
    constexpr long kMegabyte = 1 << 20;
    // Divides before anything is multiplied, as the size in bytes may not fit a 32-bit long. With
    // pages of 4096 bytes, 2097152 pages / 256 is 8192 megabytes, and a quarter is 2048.
    return static_cast<int>(sysconf(_SC_PHYS_PAGES) / (kMegabyte / sysconf(_SC_PAGESIZE)) / 4);
}

int TriangleCount() {
    return device ? device->TrianglesLastFrame() : 0;
}

void Blit(const Texture& source, RenderTexture* destination) {
    if (device) Blit(source, destination, BuiltIn(frames->copy, "Shaders/Copy"));
}

void Copy(const RenderTexture& source, RenderTexture* destination) {
    if (device) device->Copy(source, destination);
}

void Blit(const Texture& source, RenderTexture* destination, const Material& material, int pass, const Rect& area) {
    if (!device) return;
    const Rect whole = device->Bind(destination);
    const Rect pixels = Rect::FromMinMax(area.Min() * whole.Size(), area.Max() * whole.Size());
    // The scissor crops and does not shrink: an area over the right half of 1920 by 1080 pixels
    // lets x from 960 to 1920 through, and the full-screen draw still spans the whole destination.
    if (pixels != whole) device->SetScissor(pixels);
    const Properties values = WithMainTexture(source);
    if (device->Use(material, pass, &values)) device->DrawFullScreen();
}

void DrawOverlay(const OverlayBatch& batch) {
    if (!DrawsFrames() || batch.triangles.empty()) return;
    const Rect whole = device->Bind(nullptr);
    device->SetScissor(batch.scissor);
    // Replaces the last camera's matrix, so that vertices can be given in pixels: on a width of
    // 1920, x = 960 lands in the middle. DrawScene sets the matrix anew for each camera.
    device->builtIns.SetMatrix("_ViewProjection", glm::ortho(0.0f, whole.width, 0.0f, whole.height));
    const Properties values = WithMainTexture(batch.texture ? *batch.texture : *Texture::White());
    const Material& material = batch.material ? *batch.material : BuiltIn(frames->overlay, "Shaders/Overlay");
    if (device->Use(material, 0, &values)) device->DrawFlat(batch.vertices, batch.triangles);
}

Image ReadScreen() {
    const RenderTexture* surface = device ? device->OffscreenSurface() : nullptr;
    if (!surface) return {Screen::Width(), Screen::Height(), kBlack};
    Image image = surface->Read();
    // Alpha is every fourth byte, at 3, 7, 11 and so on; whatever blending left there would make
    // the picture partly transparent.
    for (std::size_t alpha = 3; alpha < image.Data().size(); alpha += Image::kChannels) image.Data()[alpha] = 255;
    return image;
}

void Finish() {
    if (device) glFinish();
}

void SetDrawsFrames(bool draws) {
    frames->drawn = draws;
}

bool DrawsFrames() {
    return device && frames->drawn;
}

void Start() {
    if (Window::HasContext()) device = std::make_unique<GpuDevice>();
}

void DrawCameras() {
    if (!DrawsFrames()) return;
    // Relies on the order of ClearMode's values: those after Color count as leaving old pixels, so
    // the screen is blackened first.
    if (const Camera* first = Camera::Main(); !first || first->clear > ClearMode::Color) {
        device->Bind(nullptr);
        device->Clear(kBlack);
    }
    for (const Handle<Camera>& camera : Camera::All()) {
        if (camera) camera->Render();
    }
}

void EndFrame() {
    if (!DrawsFrames()) return;
    device->EndFrame();
    Window::Present();
}

void Stop() {
    device.reset();
}

}  // namespace kv::Graphics
