/*
 * Packs glyphs and box corners into one texture and remembers where each lies. For a new key, Find
 * rasterises the shape, MakeRoom settles a spot and Store copies it in at the shelf position
 * MakeRoom left, so those two must run in that order. Shelves fill from left to right and stack
 * upwards. Entries are never removed singly: Clear drops them all, and with them every pointer
 * that Find returned.
 */
#include "platform/gui/draw/Atlas.h"

#include <algorithm>
#include <utility>

#include "platform/render/Texture.h"

namespace kv {
namespace {

/// Clear texels around every entry, so that filtering takes in no neighbour.
constexpr int kGutter = 1;

/// The bottom left corner of a rounded box, as far in as anything changes; the last row and column stretch from there.
Coverage CornerCoverage(float radius, float border, float blur) {
    // A radius of 8 without border or blur gives 1 texel outside and a side of 1 + 8 + 2 = 11.
    const int outside = static_cast<int>(std::ceil(blur)) + 1;
    const int side = outside + static_cast<int>(std::ceil(std::max(radius, border) + blur)) + 2;
    Coverage coverage{side, side, -outside, -outside};
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const Vec2 fromCenter = radius - (Vec2(x - outside, y - outside) + 0.5f);
            // Distance from the edge, positive inside. With a radius of 8, a point 2 from the left
            // and 20 from the bottom has fromCenter (6, -12) and a depth of 8 - 6 = 2; at (20, 30)
            // the last term gives 8 + 12 = 20.
            const float depth =
                radius - Length(glm::max(fromCenter, 0.0f)) - std::min(std::max(fromCenter.x, fromCenter.y), 0.0f);
            float share = blur > 0 ? glm::smoothstep(-blur, blur, depth) : Clamp01(depth + 0.5f);
            // Takes away the same shape moved inwards by the border. Without blur and with a
            // border of 2, depth 1 keeps 1 - 0 and depth 5 leaves 1 - 1 = 0.
            if (border > 0) share -= Clamp01(depth - border + 0.5f);
            coverage.values.push_back(static_cast<std::uint8_t>(RoundToInt(share * 255)));
        }
    }
    return coverage;
}

Coverage Rasterise(const Atlas::Key& key) {
    // Turns down an oversized key before any bitmap is made for it.
    if (key.size + key.stroke + key.blur > Atlas::kSide) return {};
    if (key.kind == Atlas::Key::Kind::Corner) return CornerCoverage(key.size, key.stroke, key.blur);
    Font* font = Font::Of(key.font);
    return font ? font->Rasterise(key.glyph, key.size, key.shift, key.stroke) : Coverage();
}

}  // namespace

Atlas::Atlas() {
    Clear();
}

Atlas::~Atlas() = default;

void Atlas::Clear() {
    // White throughout, with only alpha written later, so filtering at a shape's edge brings in no
    // dark fringe.
    texture = std::make_unique<Texture>(Image(kSide, kSide, kWhite.WithAlpha(0)));
    entries.clear();
    shelfX = shelfY = shelfHeight = 0;
}

const Atlas::Entry* Atlas::Find(const Key& key) {
    if (const auto found = entries.find(key); found != entries.end()) return &found->second;
    Coverage coverage = Rasterise(key);
    // Clearing could never make room for such a shape, so it gets an empty entry instead of null
    // and is not rasterised again until the next Clear.
    if (std::max(coverage.width, coverage.height) > kSide - 2 * kGutter) coverage = {};
    if (!MakeRoom(coverage.width + 2 * kGutter, coverage.height + 2 * kGutter)) return nullptr;
    // Nodes of a std::map stay put, so the pointer survives later insertions.
    return &(entries[key] = Store(coverage));
}

bool Atlas::MakeRoom(int width, int height) {
    if (shelfX + width > kSide) {
        // The next shelf starts above the tallest shape of this one.
        shelfY += std::exchange(shelfHeight, 0);
        shelfX = 0;
    }
    shelfHeight = std::max(shelfHeight, height);
    return shelfY + height <= kSide;
}

Atlas::Entry Atlas::Store(const Coverage& coverage) {
    const int left = shelfX + kGutter;
    const int bottom = shelfY + kGutter;
    shelfX += coverage.width + 2 * kGutter;

    const std::span<std::uint8_t> texels = texture->EditPixels().Data();
    auto value = coverage.values.begin();
    for (int y = bottom; y < bottom + coverage.height; ++y) {
        // The index below picks the last channel of a texel, its alpha.
        for (int x = left; x < left + coverage.width; ++x)
            texels[(y * kSide + x + 1) * Image::kChannels - 1] = *value++;
    }
    const Vec2 size(coverage.width, coverage.height);
    const Vec2 offset(coverage.left, coverage.bottom);
    const Vec2 corner(left, bottom);
    return {Rect::FromMinMax(offset, offset + size),
            Rect::FromMinMax(corner / Vec2(kSide), (corner + size) / Vec2(kSide))};
}

}  // namespace kv
