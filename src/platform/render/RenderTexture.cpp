/*
 * Makes textures that can be drawn into, on first use rather than on construction. Without
 * multisampling, drawing goes straight into the texture. With it, drawing goes into a separate
 * buffer, and the unresolved flag records that the texture lags behind; Refresh copies the samples
 * over before the texture is sampled or read.
 */
#include "platform/render/RenderTexture.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <utility>

#include "platform/render/gl/GpuDevice.h"

namespace kv {
namespace {

GLenum StorageOf(PixelFormat format) {
    switch (format) {
        case PixelFormat::RHalf: return GL_R16F;
        case PixelFormat::RFloat: return GL_R32F;
        case PixelFormat::RgbaHalf: return GL_RGBA16F;
        case PixelFormat::RgUint: return GL_RG32UI;
        case PixelFormat::Rgba8: break;
    }
    return GL_RGBA8;
}

/// A texture may be made or resolved in the middle of drawing something else, which must not notice.
class ScopedFramebufferWork {
public:
    ScopedFramebufferWork() {
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
        // Clears and blits obey the scissor rectangle, and would otherwise touch only a part of
        // the texture.
        glDisable(GL_SCISSOR_TEST);
    }
    ~ScopedFramebufferWork() {
        glBindFramebuffer(GL_FRAMEBUFFER, bound);
        if (scissored) glEnable(GL_SCISSOR_TEST);
    }

private:
    GLint bound = 0;
    // Member initializers run before the constructor's body, so this sees the state before the
    // test is turned off.
    bool scissored = glIsEnabled(GL_SCISSOR_TEST);
};

// The new framebuffer stays bound, so that the attachments that follow go to it.
GpuObject BindNewFramebuffer() {
    GpuObject framebuffer(GpuObject::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    return framebuffer;
}

GpuObject AttachNewBuffer(GLenum attachment, GLenum storage, int samples, const Texture& like) {
    GpuObject buffer(GpuObject::Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
    // With 0 samples this makes an ordinary buffer.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, storage, like.Width(), like.Height());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
    return buffer;
}

}  // namespace

// The base gets a size of at least 1, while the settings keep what was asked for, so that Reuse
// compares like with like.
RenderTexture::RenderTexture(const RenderTextureSettings& settings)
    : Texture(std::max(settings.width, 1), std::max(settings.height, 1), {settings.filter}), settings(settings) {}

bool RenderTexture::Supports(PixelFormat format) {
    const GpuDevice* device = GpuDevice::Current();
    return device ? device->CanDrawInto(format) : format == PixelFormat::Rgba8;
}

std::shared_ptr<RenderTexture> RenderTexture::Reuse(std::shared_ptr<RenderTexture>& kept,
                                                    const RenderTextureSettings& settings) {
    // A count above 1 means that someone else still holds the texture. They keep it, and a new one
    // takes its place here.
    if (!kept || kept.use_count() > 1 || kept->settings != settings) {
        kept = std::make_shared<RenderTexture>(settings);
    } else if (kept->gpu) {
        // A reused texture must start out as empty as a new one. One that is not on the device yet
        // is cleared by Make.
        const ScopedFramebufferWork work;
        glBindFramebuffer(GL_FRAMEBUFFER, kept->DrawnFramebuffer());
        kept->ClearWhole();
    }
    return kept;
}

Image RenderTexture::Read() const {
    Image image(Width(), Height());
    if (!GpuDevice::Current()) return image;
    if (settings.format != PixelFormat::Rgba8) {
        const std::vector<float> values = ReadFloats();
        // Values run row by row: at a width of 4, number 6 is x 2, y 1.
        for (int i = 0; i < std::ssize(values); ++i) image.SetPixel(i % Width(), i / Width(), {values[i], 0, 0});
        return image;
    }
    BindForReading();
    glReadPixels(0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, image.Data().data());
    return image;
}

std::vector<float> RenderTexture::ReadFloats() const {
    // Starting from a size_t keeps the product from overflowing an int.
    std::vector<float> values(std::size_t{1} * Width() * Height());
    if (!GpuDevice::Current() || settings.format == PixelFormat::Rgba8) return values;
    std::vector<Vec4> pixels(values.size(), Vec4(0));
    BindForReading();
    glReadPixels(0, 0, Width(), Height(), GL_RGBA, GL_FLOAT, pixels.data());
    std::ranges::transform(pixels, values.begin(), [](const Vec4& pixel) { return pixel.r; });
    return values;
}

unsigned RenderTexture::Upload() const {
    Refresh();
    return gpu.Id();
}

void RenderTexture::BindForDrawing() {
    if (!gpu) Make();
    // What is drawn next lands in the sampled buffer, if there is one, and leaves the texture out
    // of date.
    unresolved = static_cast<bool>(sampledFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, DrawnFramebuffer());
}

void RenderTexture::ResolveInto(unsigned destination) const {
    if (!gpu) Make();
    const ScopedFramebufferWork work;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, DrawnFramebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    glBlitFramebuffer(0, 0, Width(), Height(), 0, 0, Width(), Height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

unsigned RenderTexture::DrawnFramebuffer() const {
    return sampledFramebuffer ? sampledFramebuffer.Id() : framebuffer.Id();
}

void RenderTexture::BindForReading() const {
    // This must come before the bind, because making or resolving puts the earlier framebuffer
    // back on its way out.
    Refresh();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Id());
}

void RenderTexture::Refresh() const {
    if (!gpu) Make();
    // The flag is cleared along with the copy, so reading again without drawing costs no second
    // one.
    if (std::exchange(unresolved, false)) ResolveInto(framebuffer.Id());
}

void RenderTexture::Make() const {
    const ScopedFramebufferWork work;
    GpuDevice& device = *GpuDevice::Current();
    const GLenum storage = StorageOf(settings.format);
    MakeGpuTexture();
    glTexStorage2D(GL_TEXTURE_2D, 1, storage, Width(), Height());
    framebuffer = BindNewFramebuffer();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gpu.Id(), 0);

    // A single sample counts as none. If the device has at most 8, a request for 16 gets 8.
    const int samples = settings.samples > 1 ? std::min(settings.samples, device.MaxSamples()) : 0;
    if (samples > 0) {
        sampledFramebuffer = BindNewFramebuffer();
        // The size must be the texture's own, as a blit that resolves samples cannot scale.
        sampledColor = AttachNewBuffer(GL_COLOR_ATTACHMENT0, storage, samples, *this);
    }
    if (settings.depthBits > 0) {
        const GLenum depthStorage = settings.depthBits > 16 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16;
        // It joins the framebuffer bound last: the sampled one if there is one, or else the
        // texture's. The sample count must match the color's, or the framebuffer is incomplete.
        depth = AttachNewBuffer(GL_DEPTH_ATTACHMENT, depthStorage, samples, *this);
    }
    // New storage has undefined contents. The framebuffer that will be drawn into is still bound
    // here, as ClearWhole needs.
    ClearWhole();
}

void RenderTexture::ClearWhole() const {
    constexpr GLuint kZeros[4] = {};
    // An ordinary clear is undefined for integer colors, so they need a call of their own.
    settings.format == PixelFormat::RgUint ? glClearBufferuiv(GL_COLOR, 0, kZeros)
                                           : GpuDevice::Current()->Clear(kTransparent);
    unresolved = static_cast<bool>(sampledFramebuffer);
}

}  // namespace kv
