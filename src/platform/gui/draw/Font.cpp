/*
 * Reads scalable fonts with FreeType, measures their characters and renders glyphs as coverage. Of
 * loads a typeface on first request and keeps the result, even a failed one. Measurements are
 * taken in font units and returned in ems, so they hold at any size, while Rasterise sets the size
 * it needs on the face at every call. All of these reuse the one glyph slot of the face, so a
 * loaded glyph lasts only until the next load.
 */
#include "platform/gui/draw/Font.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>

#include "platform/core/Log.h"
#include "platform/core/ProcessState.h"
#include "platform/math/Vector.h"
#include "platform/storage/DataNode.h"
#include "platform/storage/Resources.h"

namespace kv {
namespace {

// Indexed by the value of Typeface, so the order must follow that enum.
constexpr std::array kFontPaths{"Fonts/Bold", "Fonts/Medium", "Fonts/Icons"};
// An empty optional means not tried yet; a null pointer inside means that loading failed. This
// keeps a missing font from being loaded and logged again at each request.
ProcessState<std::array<std::optional<std::shared_ptr<Font>>, kFontPaths.size()>> fonts;

/// The font library counts in 64ths of a pixel.
FT_Pos ToFixed(float pixels) {
    // 12.5 pixels become 800.
    return RoundToInt(pixels * 64);
}

void Grow(FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(glyph->library, &stroker) != 0) return;
    FT_Stroker_Set(stroker, ToFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // The flags ask for the outer border and for the old glyph to be freed and replaced. If no
    // stroker can be made, the glyph stays at its plain width.
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

Coverage CoverageOf(const FT_BitmapGlyphRec& glyph) {
    const int width = static_cast<int>(glyph.bitmap.width);
    const int height = static_cast<int>(glyph.bitmap.rows);
    // `top` counts up from the baseline to the highest row, so a top of 10 and a height of 13 put
    // the bottom at -3.
    Coverage coverage{width, height, glyph.left, glyph.top - height};
    // The bitmap's first row is its top, while coverage starts at the bottom. Rows may be padded,
    // so the step is the pitch but only `width` bytes are copied.
    for (std::ptrdiff_t row = height - 1; row >= 0 && width > 0; --row) {
        const std::uint8_t* first = glyph.bitmap.buffer + row * glyph.bitmap.pitch;
        coverage.values.insert(coverage.values.end(), first, first + width);
    }
    return coverage;
}

}  // namespace

struct Font::Face {
    // Closes the face along with the library. It runs before the members are destroyed, so `file`
    // is still there.
    ~Face() { FT_Done_FreeType(library); }

    /// In font units; null when the glyph cannot be read.
    [[nodiscard]] const FT_Glyph_Metrics* Measure(FT_UInt index) const {
        return FT_Load_Glyph(handle, index, FT_LOAD_NO_SCALE) == 0 ? &handle->glyph->metrics : nullptr;
    }
    [[nodiscard]] float ToEms(FT_Pos units) const {
        return static_cast<float>(units) / static_cast<float>(handle->units_per_EM);
    }

    std::string name;
    // FreeType reads from this memory without copying it, so it must last as long as `handle`.
    Bytes file;
    FT_Library library = nullptr;
    FT_Face handle = nullptr;
    float capHeight = 1;
    std::unordered_map<char32_t, Glyph> glyphs;
};

Font* Font::Of(Typeface typeface) {
    const auto index = static_cast<std::size_t>(typeface);
    std::optional<std::shared_ptr<Font>>& font = (*fonts)[index];
    if (!font) {
        font = Resources::Load<Font>(kFontPaths[index]);
        if (*font == nullptr) Log::Error("The font \"{}\" is missing: its text is not drawn", kFontPaths[index]);
    }
    return font->get();
}

std::shared_ptr<Font> Font::Decode(const Resource& resource) {
    return std::make_shared<Font>(resource);
}

Font::Font(const Resource& resource) : face(std::make_unique<Face>()) {
    face->name = resource.path;
    face->file = resource.bytes;
    if (FT_Init_FreeType(&face->library) != 0 ||
        FT_New_Memory_Face(face->library, face->file.data(), std::ssize(face->file), 0, &face->handle) != 0 ||
        !FT_IS_SCALABLE(face->handle)) {
        // `face` is already built when this throws, so its destructor still closes the library.
        throw DataError(resource.FileName() + ": not a scalable font");
    }
    // A font without an H is measured by its glyph 0; if that cannot be read either, the height
    // stays at 1 em.
    if (const auto* capital = face->Measure(FT_Get_Char_Index(face->handle, 'H'))) {
        face->capHeight = face->ToEms(capital->horiBearingY);
    }
}

Font::~Font() = default;

Font::Glyph Font::GlyphOf(char32_t character) {
    // The entry is added before the lookup, so a character that the font lacks is warned about
    // once.
    const auto [entry, isNew] = face->glyphs.try_emplace(character);
    Glyph& glyph = entry->second;
    if (!isNew) return glyph;

    glyph.index = FT_Get_Char_Index(face->handle, character);
    if (glyph.index == 0) Log::Warning("The font \"{}\" has no U+{:04X}", face->name, std::uint32_t{character});
    // An advance of 1229 in a font of 2048 units to the em gives about 0.6.
    if (const auto* metrics = face->Measure(glyph.index)) glyph.advance = face->ToEms(metrics->horiAdvance);
    return glyph;
}

float Font::CapHeight() const {
    return face->capHeight;
}

Coverage Font::Rasterise(std::uint32_t glyph, float size, float shift, float growth) {
    FT_Glyph shape = nullptr;
    // A zero resolution means 72 dots to the inch, which makes a point a pixel. Hinting is off so
    // that outlines are not snapped to the pixel grid, and embedded bitmaps are refused because
    // Grow needs an outline.
    if (FT_Set_Char_Size(face->handle, 0, ToFixed(size), 0, 0) != 0 ||
        FT_Load_Glyph(face->handle, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->handle->glyph, &shape) != 0) {
        return {};
    }
    if (growth > 0) Grow(shape, growth);
    FT_Vector origin{ToFixed(shift), 0};
    Coverage coverage;
    // On success the outline is freed and `shape` becomes the bitmap; on failure it remains the
    // outline. Either way one glyph is left to release below.
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, &origin, true) == 0) {
        coverage = CoverageOf(*reinterpret_cast<FT_BitmapGlyph>(shape));
    }
    FT_Done_Glyph(shape);
    return coverage;
}

}  // namespace kv
