/*
 * Keeps one table of keys and their names, from which the list of all keys and the lookups in both
 * directions are drawn. The list is built at compile time, and each lookup walks the table from
 * the start. A new key needs an enumerator and a row here, placed by rising code.
 */
#include "platform/input/KeyCode.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace kv {
namespace {

struct NamedKey {
    KeyCode key;
    // Views a string literal, so a name handed out by KeyName stays valid for the whole run.
    std::string_view name;
};

using enum KeyCode;

// clang-format off
constexpr auto kNamedKeys = std::to_array<NamedKey>({
    {Backspace, "Backspace"}, {Tab, "Tab"}, {Return, "Return"}, {Pause, "Pause"}, {Escape, "Escape"}, {Space, "Space"},
    {Quote, "'"}, {Comma, ","}, {Minus, "-"}, {Period, "."}, {Slash, "/"},
    {Digit0, "0"}, {Digit1, "1"}, {Digit2, "2"}, {Digit3, "3"}, {Digit4, "4"},
    {Digit5, "5"}, {Digit6, "6"}, {Digit7, "7"}, {Digit8, "8"}, {Digit9, "9"},
    {Semicolon, ";"}, {Equals, "="}, {LeftBracket, "["}, {Backslash, "\\"}, {RightBracket, "]"}, {BackQuote, "`"},
    {A, "A"}, {B, "B"}, {C, "C"}, {D, "D"}, {E, "E"}, {F, "F"}, {G, "G"}, {H, "H"}, {I, "I"},
    {J, "J"}, {K, "K"}, {L, "L"}, {M, "M"}, {N, "N"}, {O, "O"}, {P, "P"}, {Q, "Q"}, {R, "R"},
    {S, "S"}, {T, "T"}, {U, "U"}, {V, "V"}, {W, "W"}, {X, "X"}, {Y, "Y"}, {Z, "Z"},
    {Delete, "Delete"},
    {Keypad0, "Keypad 0"}, {Keypad1, "Keypad 1"}, {Keypad2, "Keypad 2"}, {Keypad3, "Keypad 3"}, {Keypad4, "Keypad 4"},
    {Keypad5, "Keypad 5"}, {Keypad6, "Keypad 6"}, {Keypad7, "Keypad 7"}, {Keypad8, "Keypad 8"}, {Keypad9, "Keypad 9"},
    {KeypadPeriod, "Keypad ."}, {KeypadDivide, "Keypad /"}, {KeypadMultiply, "Keypad *"}, {KeypadMinus, "Keypad -"},
    {KeypadPlus, "Keypad +"}, {KeypadEnter, "Keypad Enter"},
    {Up, "Up"}, {Down, "Down"}, {Right, "Right"}, {Left, "Left"},
    {Insert, "Insert"}, {Home, "Home"}, {End, "End"}, {PageUp, "PageUp"}, {PageDown, "PageDown"},
    {F1, "F1"}, {F2, "F2"}, {F3, "F3"}, {F4, "F4"}, {F5, "F5"}, {F6, "F6"},
    {F7, "F7"}, {F8, "F8"}, {F9, "F9"}, {F10, "F10"}, {F11, "F11"}, {F12, "F12"},
    {CapsLock, "CapsLock"}, {RightShift, "Right Shift"}, {LeftShift, "Left Shift"},
    {RightControl, "Right Ctrl"}, {LeftControl, "Left Ctrl"}, {RightAlt, "Right Alt"}, {LeftAlt, "Left Alt"},
    {MouseLeft, "Mouse Left"}, {MouseRight, "Mouse Right"}, {MouseMiddle, "Mouse Middle"},
    {MouseBack, "Mouse Back"}, {MouseForward, "Mouse Forward"},
});
// clang-format on

constexpr auto kKeys = [] {
    // Sized by the table, so the list cannot fall out of step with it.
    std::array<KeyCode, kNamedKeys.size()> keys{};
    std::ranges::transform(kNamedKeys, keys.begin(), &NamedKey::key);
    return keys;
}();
// Stops the build when a row is out of order, since AllKeys promises rising codes: Delete (127)
// has to stand before Keypad0 (256).
static_assert(std::ranges::is_sorted(kKeys));

bool SameLetters(std::string_view a, std::string_view b) {
    // Texts of different length are never equal, so a mere beginning of a name does not match. The
    // letters are passed as unsigned char because std::tolower is undefined for negative values,
    // which a plain char may hold outside ASCII.
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

std::span<const KeyCode> AllKeys() {
    return kKeys;
}

std::string_view KeyName(KeyCode key) {
    const auto* entry = std::ranges::find(kNamedKeys, key, &NamedKey::key);
    // None has no row and gets its name from this fallback, as does a gap in the codes such as
    // 302.
    return entry != kNamedKeys.end() ? entry->name : "None";
}

std::optional<KeyCode> KeyFromName(std::string_view name) {
    for (const NamedKey& entry : kNamedKeys) {
        // "left ctrl" finds "Left Ctrl" and gives LeftControl; spaces must match exactly.
        if (SameLetters(entry.name, name)) return entry.key;
    }
    // "None" ends here as well, so a caller that stores unbound keys by name has to handle it.
    return std::nullopt;
}

}  // namespace kv
