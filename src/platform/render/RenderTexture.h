#pragma once

#include "platform/render/Texture.h"

namespace kv {

/// `RgUint` is two whole numbers of 32 bits, which only shaders can write and read.
enum class PixelFormat { Rgba8, RHalf, RFloat, RgbaHalf, RgUint };

struct RenderTextureSettings {
    int width = 1;  ///< Pixels; anything less than 1 counts as 1.
    int height = 1;
    int depthBits = 0;  ///< 0, 16, or 24 for anything more.
    int samples = 1;    ///< As many of them as the device has.
    PixelFormat format = PixelFormat::Rgba8;
    TextureFilter filter = TextureFilter::Linear;

    bool operator==(const RenderTextureSettings&) const = default;
};

/// A texture that cameras and blits draw into. It starts transparent black, and stays so without a display.
class RenderTexture final : public Texture {
public:
    explicit RenderTexture(const RenderTextureSettings& settings);

    /// Without a display, true for Rgba8 alone.
    [[nodiscard]] static bool Supports(PixelFormat format);
    /// `kept` when it has those settings and nothing else holds it; otherwise a new texture, which `kept` then holds.
    /// For what each scene makes anew: the renderer lets go of a texture's memory only at a later draw.
    [[nodiscard]] static std::shared_ptr<RenderTexture> Reuse(std::shared_ptr<RenderTexture>& kept,
                                                              const RenderTextureSettings& settings);

    [[nodiscard]] const RenderTextureSettings& Settings() const { return settings; }
    [[nodiscard]] bool IsPremultiplied() const override { return true; }

    /// The pixels as they are stored; of a float format the first channel, clamped to [0, 1].
    [[nodiscard]] Image Read() const;
    /// The first channel of a float format, the bottom row first.
    [[nodiscard]] std::vector<float> ReadFloats() const;

    // For the renderer.
    [[nodiscard]] unsigned Upload() const override;
    /// Drawing goes here from now on.
    void BindForDrawing();
    /// Copies the picture, its samples averaged, into a framebuffer of the same size.
    void ResolveInto(unsigned destination) const;

private:
    [[nodiscard]] unsigned DrawnFramebuffer() const;
    void BindForReading() const;
    /// Brings the texture up to date with what was drawn.
    void Refresh() const;
    void Make() const;
    /// Of the bound framebuffer, which is this texture's.
    void ClearWhole() const;

    RenderTextureSettings settings;
    mutable GpuObject framebuffer;
    mutable GpuObject sampledFramebuffer;
    mutable GpuObject sampledColor;
    mutable GpuObject depth;
    mutable bool unresolved = false;
};

}  // namespace kv
