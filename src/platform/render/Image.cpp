/*
 * Converts between picture files and 8-bit pixels in main memory, through SDL surfaces, and edits
 * those pixels. Reading wraps the bytes in a stream and passes the decoded surface to FromSurface;
 * Encode takes the opposite way. Both turn the rows over, since a surface starts at the top and an
 * Image at the bottom. A picture that can't be decoded gives nullopt, and one that can't be saved
 * gives empty bytes.
 */
#include "platform/render/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/core/Assert.h"

namespace kv {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

Stream OpenForReading(ByteView file) {
    // The stream reads the caller's bytes in place, so they must outlive it. SDL gives no stream
    // for an empty file.
    return {SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_RWclose};
}

std::uint8_t* RowFromBottom(const SDL_Surface& surface, int y) {
    // Steps by `pitch`, as SDL may pad its rows; that is also why the callers copy row by row. In
    // a surface four rows high, y = 0 is its row 3.
    return static_cast<std::uint8_t*>(surface.pixels) + std::ptrdiff_t{surface.h - 1 - y} * surface.pitch;
}

std::optional<Image> FromSurface(SDL_Surface* loaded) {
    // Takes ownership before any check, so that a refused surface is freed too.
    const Surface owner(loaded, SDL_FreeSurface);
    if (!loaded || loaded->w > Image::kMaxSide || loaded->h > Image::kMaxSide) return std::nullopt;
    const Surface rgba(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return std::nullopt;

    Image image(rgba->w, rgba->h);
    const std::size_t rowSize = std::size_t{Image::kChannels} * rgba->w;
    for (int y = 0; y < rgba->h; ++y) std::copy_n(RowFromBottom(*rgba, y), rowSize, &image.Data()[y * rowSize]);
    return image;
}

/// `save` writes a surface to a stream and gives 0 on success.
template <class Save>
Bytes Encode(const Image& image, Save save) {
    if (image.Data().empty()) return {};
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, image.Width(), image.Height(), 32, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface) return {};
    const std::size_t rowSize = std::size_t{Image::kChannels} * image.Width();
    for (int y = 0; y < image.Height(); ++y)
        std::copy_n(&image.Data()[y * rowSize], rowSize, RowFromBottom(*surface, y));

    constexpr std::size_t kRoomForHeaders = 4096;
    // A memory stream can't grow, so the room is set aside in advance: 10 by 10 pixels are 400
    // bytes and get 4896. A save that runs out of room fails and gives empty bytes.
    Bytes file(2 * image.Data().size() + kRoomForHeaders);
    const Stream stream(SDL_RWFromMem(file.data(), static_cast<int>(file.size())), SDL_RWclose);
    if (!stream || save(surface.get(), stream.get()) != 0) return {};
    // The position after the last write is the file's length. It can still be asked because the
    // save functions are told, by their 0, to leave the stream open.
    return {file.begin(), file.begin() + SDL_RWtell(stream.get())};
}

/// A PNG states its size in front, so that a damaged one can be refused before memory is set aside for it.
bool PngClaimsTooMuch(SDL_RWops* stream) {
    // A PNG has an 8-byte signature, then the length and type of its first chunk, 4 bytes each,
    // and then width and height.
    constexpr int kSizeOffset = 16;
    SDL_RWseek(stream, kSizeOffset, RW_SEEK_SET);
    const Uint32 width = SDL_ReadBE32(stream);
    const Uint32 height = SDL_ReadBE32(stream);
    // The loader reads on from the current position, so the stream must be back at its start.
    SDL_RWseek(stream, 0, RW_SEEK_SET);
    return std::max(width, height) > Uint32{Image::kMaxSide};
}

std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(std::lround(Clamp01(value) * 255));
}

}  // namespace

Image::Image(int width, int height, Color fill)
    : width(width), height(height), pixels(std::size_t{kChannels} * width * height) {
    if (fill == kTransparent || pixels.empty()) return;
    SetPixel(0, 0, fill);
    // Each byte repeats the one four places before, so the first pixel spreads over the picture:
    // byte 4 takes its red from byte 0, byte 5 its green from byte 1.
    for (std::size_t i = kChannels; i < pixels.size(); ++i) pixels[i] = pixels[i - kChannels];
}

std::optional<Image> Image::Read(ByteView file) {
    const Stream stream = OpenForReading(file);
    if (!stream) return std::nullopt;
    if (IMG_isJPG(stream.get())) return FromSurface(IMG_LoadJPG_RW(stream.get()));
    if (!IMG_isPNG(stream.get()) || PngClaimsTooMuch(stream.get())) return std::nullopt;
    return FromSurface(IMG_LoadPNG_RW(stream.get()));
}

std::optional<Image> Image::ReadSvg(ByteView file, int width, int height) {
    const Stream stream = OpenForReading(file);
    return stream ? FromSurface(IMG_LoadSizedSVG_RW(stream.get(), width, height)) : std::nullopt;
}

Bytes Image::EncodePng() const {
    return Encode(*this, [](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SavePNG_RW(surface, stream, 0); });
}

Bytes Image::EncodeJpg(int quality) const {
    return Encode(*this,
                  [=](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SaveJPG_RW(surface, stream, 0, quality); });
}

Color Image::Pixel(int x, int y) const {
    KV_ASSERT(x >= 0 && y >= 0 && x < width && y < height);
    // Pixel (2, 1) of a picture 10 wide starts at byte (10 + 2) * 4 = 48.
    const std::uint8_t* pixel = &pixels[(std::size_t{1} * y * width + x) * kChannels];
    return Color::FromBytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

void Image::SetPixel(int x, int y, Color color) {
    KV_ASSERT(x >= 0 && y >= 0 && x < width && y < height);
    std::uint8_t* pixel = &pixels[(std::size_t{1} * y * width + x) * kChannels];
    for (const float channel : {color.r, color.g, color.b, color.a}) *pixel++ = ToByte(channel);
}

Image Image::Halved() const {
    if (width < 2 || height < 2) return *this;
    // An odd last row or column is left out: 5 by 4 becomes 2 by 2, and column 4 is not read. A
    // side below 2 returns the picture unchanged, so repeated halving must stop there.
    Image half(width / 2, height / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const Color sum =
                Pixel(2 * x, 2 * y) + Pixel(2 * x + 1, 2 * y) + Pixel(2 * x, 2 * y + 1) + Pixel(2 * x + 1, 2 * y + 1);
            half.SetPixel(x, y, sum * Color{0.25f, 0.25f, 0.25f, 0.25f});
        }
    }
    return half;
}

}  // namespace kv
