/*
 * Splits a line into words once, in the constructor, and then hands them out from the left by
 * moving an index. Number, Integer and Rest all read through Word, which throws at the end of the
 * line, so they fail there in the same way.
 */
#include "drive/Arguments.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace kv::drive {
namespace {

constexpr std::string_view kSpaces = " \t\r";

// Succeeds only if the whole text is one finite number: "12x" stops early, and "inf" parses as a
// float but is refused.
template <class T>
std::optional<T> Parse(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

}  // namespace

Arguments::Arguments(std::string_view line) {
    // A "#" counts only where a word starts, so a#b stays one word. With no more words the search
    // gives npos, which ends the loop too.
    for (std::size_t at = line.find_first_not_of(kSpaces); at < line.size() && line[at] != '#';) {
        const bool quoted = line[at] == '"';
        if (quoted) ++at;
        const std::size_t end = line.find_first_of(quoted ? "\"" : kSpaces, at);
        if (quoted && end == std::string_view::npos) throw ScriptError("a quote is not closed");
        words.push_back({std::string(line.substr(at, end - at)), quoted});
        at = line.find_first_not_of(kSpaces, quoted ? end + 1 : end);
    }
}

bool Arguments::NextIsNumber() const {
    return !IsEmpty() && !NextIsQuoted() && Parse<float>(words[next].text).has_value();
}

std::string Arguments::Word() {
    if (IsEmpty()) throw ScriptError("the line ends too early");
    return words[next++].text;
}

float Arguments::Number() {
    // Word drops the quotes, so a quoted "5" is taken here although NextIsNumber denies it.
    const std::string word = Word();
    if (const std::optional<float> value = Parse<float>(word)) return *value;
    throw ScriptError('"' + word + "\" is no number");
}

int Arguments::Integer() {
    const std::string word = Word();
    if (const std::optional<int> value = Parse<int>(word)) return *value;
    throw ScriptError('"' + word + "\" is no whole number");
}

std::string Arguments::Rest() {
    std::string rest = Word();
    while (!IsEmpty()) rest += ' ' + Word();
    return rest;
}

bool Arguments::Take(std::string_view word) {
    if (IsEmpty() || NextIsQuoted() || words[next].text != word) return false;
    ++next;
    return true;
}

bool Arguments::TakeLast(std::string_view word) {
    if (words.size() < next + 2 || words.back().quoted || words.back().text != word) return false;
    // Shortens the list from behind; the next word to read stays the same.
    words.pop_back();
    return true;
}

void Arguments::Finish() const {
    if (!IsEmpty()) throw ScriptError("unexpected \"" + words[next].text + '"');
}

}  // namespace kv::drive
