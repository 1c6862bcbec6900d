/*
 * Keeps a picture in memory and sends it to the device only when it is needed there. Upload does
 * the work on first use and after EditPixels, and otherwise just returns the name it has. The
 * picture in memory keeps its full size, even where a smaller one is sent.
 */
#include "platform/render/Texture.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "platform/render/Quality.h"
#include "platform/storage/DataNode.h"
#include "platform/storage/Resources.h"

namespace kv {
namespace {

/// Smaller ones save nothing, and may be tables that halving would ruin.
constexpr int kSmallestLimited = 64;

/// Gives invisible pixels the colour of a visible neighbour, or filtering would draw a dark rim around every shape.
void BleedColors(Image& image) {
    const std::span<std::uint8_t> data = image.Data();
    const std::ptrdiff_t row = std::ptrdiff_t{Image::kChannels} * image.Width();
    constexpr int kAlpha = 3;
    for (std::ptrdiff_t at = 0; at < std::ssize(data); at += Image::kChannels) {
        if (data[at + kAlpha] != 0) continue;
        // A neighbour's colour is taken even if it is invisible too, but a visible one ends the
        // search. The pixel before comes last and has already been treated, so colour travels
        // along: after a red pixel, two clear ones with only clear pixels around them both turn
        // red. Alpha stays 0.
        for (const std::ptrdiff_t from : {at + Image::kChannels, at + row, at - row, at - Image::kChannels}) {
            if (from < 0 || from >= std::ssize(data)) continue;
            std::copy_n(&data[from], kAlpha, &data[at]);
            if (data[from + kAlpha] != 0) break;
        }
    }
}

}  // namespace

// The size is read before the picture is moved away, which holds because `width` and `height` are
// declared before `image`.
Texture::Texture(Image image, Sampling sampling)
    : width(image.Width()), height(image.Height()), sampling(sampling), image(std::move(image)) {}

std::shared_ptr<Texture> Texture::Decode(const Resource& resource) {
    std::optional<Image> image = resource.kind == "svg" ? Image::ReadSvg(resource.bytes) : Image::Read(resource.bytes);
    if (!image) throw DataError(resource.FileName() + ": not a picture");
    BleedColors(*image);
    auto texture = std::make_shared<Texture>(std::move(*image), Sampling{TextureFilter::Mipmaps});
    texture->limited = std::min(texture->width, texture->height) >= kSmallestLimited;
    return texture;
}

const std::shared_ptr<Texture>& Texture::White() {
    static const auto white = std::make_shared<Texture>(Image(1, 1, kWhite), Sampling{TextureFilter::Point});
    return white;
}

Image& Texture::EditPixels() {
    // Upload clears this mark, so changes made later through a kept reference need another call.
    edited = true;
    return image;
}

unsigned Texture::Upload() const {
    if (gpu && !edited) return gpu.Id();
    edited = false;
    // Either way the texture is bound afterwards, as the calls below require.
    gpu ? glBindTexture(GL_TEXTURE_2D, gpu.Id()) : MakeGpuTexture();

    Image smaller;
    const Image* sent = &image;
    // Each step halves the result of the one before, so a limit of 2 halves twice.
    for (int i = 0; limited && i < Quality::TextureLimit(); ++i) sent = &(smaller = sent->Halved());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, sent->Width(), sent->Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 sent->Data().data());
    // The upload replaces only the largest level; the smaller ones would still show the old
    // picture.
    if (sampling.filter == TextureFilter::Mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    return gpu.Id();
}

void Texture::MakeGpuTexture() const {
    gpu = GpuObject(GpuObject::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, gpu.Id());
    const GLint magnify = sampling.filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    // Mipmaps serve only for shrinking. GL's own default expects them, so a texture without them
    // must have this set to be readable.
    const GLint minify = sampling.filter == TextureFilter::Mipmaps ? GL_LINEAR_MIPMAP_LINEAR : magnify;
    const GLint wrap = sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace kv
