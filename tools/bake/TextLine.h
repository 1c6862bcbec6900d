#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/Resources.h"

namespace kv::bake {

/// One line of a description, cut into words. Its readers take words from the front and throw DataError, with the
/// file and the line, for anything they do not expect.
class TextLine {
public:
    /// The lines that hold a word. A word that starts with '#' begins a comment; ';' ends a line early.
    [[nodiscard]] static std::vector<TextLine> Split(const std::string& file, std::string_view text);
    [[nodiscard]] static std::vector<TextLine> Split(const Resource& source);

    [[nodiscard]] bool AtEnd() const { return next == words.size(); }
    /// Empty at the end.
    [[nodiscard]] std::string_view Peek() const;
    [[nodiscard]] bool NumberIsNext() const;
    /// Takes the next word if it is this one.
    bool Accept(std::string_view word);

    std::string TakeWord();
    float TakeNumber();
    int TakeInt();
    /// Fails if a word is left.
    void Finish() const;

    /// For a part of a word.
    [[nodiscard]] float ToNumber(std::string_view text) const;
    [[nodiscard]] int ToInt(std::string_view text) const;

    /// "file:line".
    [[nodiscard]] const std::string& Place() const { return place; }
    [[noreturn]] void Fail(std::string_view reason) const;

private:
    std::string place;
    std::vector<std::string> words;
    std::size_t next = 0;
};

/// The pieces between separators, empty ones included.
[[nodiscard]] std::vector<std::string_view> SplitAt(std::string_view text, char separator);

}  // namespace kv::bake
