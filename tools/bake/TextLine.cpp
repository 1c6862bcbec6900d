/*
 * Cuts description text into statements of words and reads them one by one. Split drops comments
 * and empty statements and gives each line its place; the Take methods then move `next` forward,
 * and Finish confirms that nothing is left over. Errors go through Fail, which puts the place in
 * front of the reason.
 */
#include "bake/TextLine.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <optional>

#include "platform/storage/DataNode.h"

namespace kv::bake {
namespace {

template <class T>
std::optional<T> Parse(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole word must be used up, so "12px" is no number and "1.5" no whole number. from_chars
    // also reads "inf" and "nan", which are refused here.
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string_view WithoutComment(std::string_view line) {
    // A '#' inside a word, as in "a#b", is kept.
    return line.starts_with('#') ? std::string_view() : line.substr(0, line.find(" #"));
}

}  // namespace

std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // "a;;b" gives "a", "" and "b", and an empty text gives one empty piece. After the last piece
    // end + 1 wraps to 0, so nothing more is removed.
    for (std::size_t end = 0; end != std::string_view::npos; text.remove_prefix(end + 1)) {
        end = text.find(separator);
        pieces.push_back(text.substr(0, end));
    }
    return pieces;
}

std::vector<TextLine> TextLine::Split(const std::string& file, std::string_view text) {
    std::vector<TextLine> lines;
    int number = 0;
    for (const std::string_view whole : SplitAt(text, '\n')) {
        // Blank lines count too, so that the number matches the file; statements parted by ';'
        // share it.
        ++number;
        for (const std::string_view statement : SplitAt(WithoutComment(whole), ';')) {
            TextLine line;
            for (const std::string_view word : SplitAt(statement, ' ')) {
                if (!word.empty()) line.words.emplace_back(word);
            }
            if (line.words.empty()) continue;
            line.place = fmt::format("{}:{}", file, number);
            lines.push_back(std::move(line));
        }
    }
    return lines;
}

std::vector<TextLine> TextLine::Split(const Resource& source) {
    return Split(source.FileName(), AsText(source.bytes));
}

std::string_view TextLine::Peek() const {
    return AtEnd() ? std::string_view() : words[next];
}

bool TextLine::NumberIsNext() const {
    return Parse<float>(Peek()).has_value();
}

bool TextLine::Accept(std::string_view word) {
    if (Peek() != word) return false;
    ++next;
    return true;
}

std::string TextLine::TakeWord() {
    if (AtEnd()) Fail("the line ends too early");
    return words[next++];
}

float TextLine::TakeNumber() {
    return ToNumber(TakeWord());
}

int TextLine::TakeInt() {
    return ToInt(TakeWord());
}

void TextLine::Finish() const {
    if (!AtEnd()) Fail(fmt::format("\"{}\" means nothing here", Peek()));
}

float TextLine::ToNumber(std::string_view text) const {
    const std::optional<float> value = Parse<float>(text);
    if (!value) Fail(fmt::format("expected a number, not \"{}\"", text));
    return *value;
}

int TextLine::ToInt(std::string_view text) const {
    const std::optional<int> value = Parse<int>(text);
    if (!value) Fail(fmt::format("expected a whole number, not \"{}\"", text));
    return *value;
}

void TextLine::Fail(std::string_view reason) const {
    throw DataError(fmt::format("{}: {}", place, reason));
}

}  // namespace kv::bake
