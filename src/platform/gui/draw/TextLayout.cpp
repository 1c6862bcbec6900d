/*
 * Turns UTF-8 text into glyphs with pen positions inside a box. LayOutText decodes the text,
 * breaks it into lines measured in ems, then places each line from the top down in units. The
 * lines are views into the decoded string, which must outlive them. Without a font, text or a
 * positive size, the layout holds only its style.
 */
#include "platform/gui/draw/TextLayout.h"

#include <algorithm>
#include <bit>
#include <string>

namespace kv {
namespace {

constexpr float kLineHeight = 1.25f;  ///< Ems.
constexpr char32_t kUnreadable = U'?';

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<std::uint8_t>(text[at++]);
        // The leading ones of the first byte give the length, 0 meaning ASCII. For e2 82 ac it is
        // 3, the mask leaves 2, and the two six-bit steps give 82 and then 20ac.
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7fu >> length);
        int read = 1;
        // Stops before a byte that does not continue the sequence, so that the next character is
        // still read from its own start.
        for (; read < length && at < text.size() && (text[at] & 0xc0) == 0x80; ++read) {
            character = character << 6 | (text[at++] & 0x3f);
        }
        const bool whole = length == 0 || (length >= 2 && length <= 4 && read == length);
        characters += whole ? character : kUnreadable;
    }
    return characters;
}

float WidthOf(std::u32string_view line, Font& font) {
    float ems = 0;
    for (const char32_t character : line) ems += font.GlyphOf(character).advance;
    return ems;
}

/// The length of the first line of a paragraph; at least 1 unless the paragraph is empty.
std::size_t FirstLineLength(std::u32string_view paragraph, Font& font, float roomEms) {
    float ems = 0;
    for (std::size_t at = 0; at < paragraph.size(); ++at) {
        ems += font.GlyphOf(paragraph[at]).advance;
        // The first character is accepted however wide it is; otherwise BreakLines would never
        // advance.
        if (ems <= roomEms || at == 0) continue;
        const std::size_t space = paragraph.rfind(U' ', at);
        // With letters one em wide and room for 4, "ab cd" overflows at the d and breaks at the
        // space, giving length 2. A space at the very start would make an empty line, so the word
        // is broken instead.
        return space == std::u32string_view::npos || space == 0 ? at : space;
    }
    return paragraph.size();
}

std::vector<std::u32string_view> BreakLines(std::u32string_view text, Font& font, float roomEms) {
    std::vector<std::u32string_view> lines;
    while (!text.empty()) {
        const std::size_t length = FirstLineLength(text.substr(0, text.find(U'\n')), font, roomEms);
        lines.push_back(text.substr(0, length));
        text.remove_prefix(length);
        // Just one separator goes, so "a\n\nb" keeps its empty middle line, while a final line
        // feed adds none.
        if (text.starts_with(U'\n') || text.starts_with(U' ')) text.remove_prefix(1);
    }
    return lines;
}

}  // namespace

TextLayout LayOutText(std::string_view utf8, const TextStyle& style, Vec2 room) {
    TextLayout layout{style};
    Font* font = Font::Of(style.font);
    if (font == nullptr || utf8.empty() || style.size <= 0) return layout;

    const std::u32string text = DecodeUtf8(utf8);
    const auto lines = BreakLines(text, *font, style.wrap && room.x > 0 ? room.x / style.size : INFINITY);
    const float lineHeight = kLineHeight * style.size;
    layout.blockSize.y = lineHeight * static_cast<float>(lines.size());

    // Capitals stand in the middle of their line.
    const float top = (room.y - layout.blockSize.y) * style.align.y + layout.blockSize.y;
    // At size 20 with capitals of 0.7 em, the line is 25 high and the baseline 19.5 below its top,
    // which leaves 5.5 above and below the capitals.
    float baseline = top - (lineHeight + font->CapHeight() * style.size) / 2;
    for (const std::u32string_view line : lines) {
        const float width = WidthOf(line, *font) * style.size;
        layout.blockSize.x = std::max(layout.blockSize.x, width);
        // A line wider than the room overhangs it: 120 in 100, centred, starts at -10.
        float pen = (room.x - width) * style.align.x;
        for (const char32_t character : line) {
            const Font::Glyph glyph = font->GlyphOf(character);
            if (character != U' ') layout.glyphs.push_back({glyph.index, {pen, baseline}});
            pen += glyph.advance * style.size;
        }
        baseline -= lineHeight;
    }
    layout.inkSize = layout.blockSize - Vec2(0, lineHeight - style.size);
    return layout;
}

}  // namespace kv
