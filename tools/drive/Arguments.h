#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kv::drive {

/// A line cannot be read or did not do what it says. It ends the script.
class ScriptError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// The words of one line, read from left to right. Double quotes hold a word with spaces, and a "#" that starts a word
/// starts a comment. Asking for what is not there throws ScriptError.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    [[nodiscard]] bool IsEmpty() const { return next == words.size(); }
    [[nodiscard]] bool NextIsNumber() const;
    [[nodiscard]] bool NextIsQuoted() const { return !IsEmpty() && words[next].quoted; }

    std::string Word();
    float Number();
    int Integer();
    /// All remaining words, with one space between them.
    std::string Rest();

    /// Takes the next word if it is `word`, unquoted.
    bool Take(std::string_view word);
    /// The same for the last word, while another remains before it.
    bool TakeLast(std::string_view word);

    /// Throws when a word is left.
    void Finish() const;

private:
    struct Token {
        std::string text;
        bool quoted = false;
    };

    std::vector<Token> words;
    std::size_t next = 0;
};

}  // namespace kv::drive
