#pragma once

#include <optional>

#include "platform/core/Bytes.h"
#include "platform/math/Color.h"

namespace kv {

/// A picture in main memory: 8-bit RGBA, the bottom row first.
class Image {
public:
    static constexpr int kChannels = 4;
    static constexpr int kMaxSide = 16384;

    Image() = default;
    Image(int width, int height, Color fill = kTransparent);

    /// From a PNG or JPG file; none when it is damaged or absurdly large.
    [[nodiscard]] static std::optional<Image> Read(ByteView file);
    /// At the drawing's own size when `width` and `height` are 0.
    [[nodiscard]] static std::optional<Image> ReadSvg(ByteView file, int width = 0, int height = 0);
    [[nodiscard]] Bytes EncodePng() const;
    [[nodiscard]] Bytes EncodeJpg(int quality = 75) const;

    [[nodiscard]] int Width() const { return width; }
    [[nodiscard]] int Height() const { return height; }
    [[nodiscard]] Color Pixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    [[nodiscard]] std::span<std::uint8_t> Data() { return pixels; }
    [[nodiscard]] ByteView Data() const { return pixels; }

    /// Half as wide and as high.
    [[nodiscard]] Image Halved() const;

    bool operator==(const Image&) const = default;

private:
    int width = 0;
    int height = 0;
    Bytes pixels;
};

}  // namespace kv
