#pragma once

#include <memory>

#include "platform/render/Image.h"
#include "platform/render/gl/GpuObject.h"

namespace kv {

struct Resource;

enum class TextureFilter { Point, Linear, Mipmaps };

struct Sampling {
    TextureFilter filter = TextureFilter::Linear;
    bool repeat = false;
};

/// A picture that shaders can read; uv (0, 0) is its bottom left.
class Texture {
public:
    explicit Texture(Image image, Sampling sampling = {});
    virtual ~Texture() = default;

    /// A resource of the kind "png", "jpg" or "svg" (drawn at its own width and height). It gets mipmaps, and obeys
    /// Quality::TextureLimit.
    [[nodiscard]] static std::shared_ptr<Texture> Decode(const Resource& resource);
    /// One white pixel.
    [[nodiscard]] static const std::shared_ptr<Texture>& White();

    [[nodiscard]] int Width() const { return width; }
    [[nodiscard]] int Height() const { return height; }
    /// True for what a camera has drawn: the colours are already multiplied by alpha.
    [[nodiscard]] virtual bool IsPremultiplied() const { return false; }

    /// Empty for a render texture.
    [[nodiscard]] const Image& Pixels() const { return image; }
    /// The changes reach the device when the texture is next used. The size stays.
    [[nodiscard]] Image& EditPixels();

    /// For the renderer: brings the device's copy up to date and gives its name.
    [[nodiscard]] virtual unsigned Upload() const;

protected:
    Texture(int width, int height, Sampling sampling) : width(width), height(height), sampling(sampling) {}
    /// Makes the device's texture, without storage, and leaves it bound.
    void MakeGpuTexture() const;

    mutable GpuObject gpu;

private:
    int width;
    int height;
    Sampling sampling;
    Image image;
    bool limited = false;
    mutable bool edited = false;
};

}  // namespace kv
