/*
 * Holds the lines that test, print and remember dump values. A check is read from the words once
 * and becomes a pair of functions: one tells whether it holds, the other describes what was found.
 * Both look at the game anew on each call, which lets "until" ask the same check again and again
 * while "expect" asks it once.
 */
#include <fmt/core.h>

#include <filesystem>
#include <utility>

#include "drive/Driver.h"
#include "drive/DumpPath.h"
#include "platform/storage/Files.h"

namespace kv::drive {
namespace {

constexpr double kDefaultTolerance = 0.0011;  ///< One step of a rounded number.

/// In the data folder, so that a later process of the same scenario finds it.
std::string MemoryFile(const std::string& name) {
    return Files::DataFolder() + "/Remembered/" + name + ".json";
}

/// `$NAME` may be followed by a whole number to add, as in `$gems-10`.
Json RecallWithOffset(const std::string& word) {
    const std::size_t sign = word.find_first_of("+-");
    Json value = Recall(word.substr(0, sign));
    if (sign == std::string::npos) return value;
    // Skips a plus but keeps a minus as part of the number: gems-10 adds -10, and gems+10 adds 10.
    // The first sign ends the name, so a name with a dash in it cannot be recalled this way.
    const Json offset = ParseValue(word.substr(sign + (word[sign] == '+')));
    if (!value.is_number() || !offset.is_number_integer()) throw ScriptError("cannot add to $" + word);
    return value.get<double>() + offset.get<double>();
}

Json ReadOperand(Arguments& words) {
    // Quotes make the operand plain text, even if it looks like a number or starts with "$".
    if (words.NextIsQuoted()) return words.Word();
    const std::string word = words.Word();
    return word.starts_with('$') ? RecallWithOffset(word.substr(1)) : ParseValue(word);
}

bool Compare(const Json& value, const std::string& relation, const Json& wanted, double tolerance) {
    if (relation == "==") return Matches(value, wanted, tolerance);
    // A null value fails here as it does in the ordered comparisons, so a value that is absent
    // does not pass for a different one.
    if (relation == "!=") return !value.is_null() && !Matches(value, wanted, tolerance);
    const bool numbers = value.is_number() && wanted.is_number();
    if (relation == "<") return numbers && value < wanted;
    if (relation == "<=") return numbers && value <= wanted;
    if (relation == ">") return numbers && value > wanted;
    if (relation == ">=") return numbers && value >= wanted;
    throw ScriptError('"' + relation + "\" is no comparison");
}

Check ReadComparison(const std::string& path, Arguments& words) {
    const std::string relation = words.Word();
    const Json wanted = ReadOperand(words);
    const double tolerance = words.Take("within") ? words.Number() : kDefaultTolerance;
    // Captured by value, because the functions outlive this call. The wanted value, even a
    // remembered one, is fixed when the line is read; the dump is read at each call.
    return {[=] { return Compare(ReadDump(path), relation, wanted, tolerance); },
            [=] { return fmt::format("{} is {}, against {}", path, ReadDump(path).dump(), wanted.dump()); }};
}

Check ReadOneCheck(Arguments& words) {
    if (words.Take("no")) {
        // Takes in one check only, so "no A and B" means that A fails and B holds.
        const Check check = ReadOneCheck(words);
        return {[=] { return !check.holds(); }, check.found};
    }
    const std::string first = words.Word();
    auto* read = CheckWord::Find(first);
    return read ? read(words) : ReadComparison(first, words);
}

/// One check, or several joined by "and", which all must hold.
Check ReadCheck(Arguments& words) {
    Check first = ReadOneCheck(words);
    if (!words.Take("and")) return first;
    const Check rest = ReadCheck(words);
    // The rest is not evaluated while the first check fails, and the report names the part that
    // failed.
    return {[=] { return first.holds() && rest.holds(); },
            [=] { return first.holds() ? rest.found() : first.found(); }};
}

void Expect(Driver&, Arguments& words) {
    const Check check = ReadCheck(words);
    if (!check.holds()) throw ScriptError(check.found());
}

void Until(Driver& driver, Arguments& words) {
    const Check check = ReadCheck(words);
    // What follows "by" is a whole line of its own. Moving it out leaves no words behind, so
    // Finish passes; without "by", stray words are refused before the wait begins.
    const Arguments repeated = words.Take("by") ? std::exchange(words, Arguments("")) : Arguments("");
    words.Finish();
    const auto holdsOrRepeat = [&] {
        if (check.holds()) return true;
        // Played only after a failed check, so nothing is repeated once the check holds. The words
        // are const, so each round starts at the same word.
        PlayLine(driver, repeated);
        return false;
    };
    if (!driver.RunUntil(holdsOrRepeat)) throw ScriptError("waited in vain: " + check.found());
}

void Dump(Driver&, Arguments&) {
    Json dump;
    for (const auto& [name, read] : DumpValue::All()) dump[name] = read();
    Answer(dump);
}

void Remember(Driver&, Arguments& words) {
    // The name comes first, then the path of the value, which is stored as JSON text for Recall to
    // parse.
    const std::string file = MemoryFile(words.Word());
    if (!Files::Write(file, ToBytes(ReadDump(words.Word()).dump()))) throw ScriptError("cannot write " + file);
}

Check FileExists(Arguments& words) {
    const std::string path = Files::DataFolder() + '/' + words.Word();
    return {[=] { return std::filesystem::exists(path); },
            [=] { return path + (std::filesystem::exists(path) ? " exists" : " is missing"); }};
}

const Line expect("expect", Expect);
const Line until("until", Until);
const Line dump("dump", Dump);
const Line print("print", [](Driver&, Arguments& words) { Answer(ReadDump(words.Word())); });
const Line remember("remember", Remember);
const CheckWord file("file", FileExists);

}  // namespace

Json Recall(const std::string& name) {
    const std::optional<Bytes> remembered = Files::Read(MemoryFile(name));
    if (!remembered) throw ScriptError('$' + name + " was never remembered");
    return ParseValue(std::string(AsText(*remembered)));
}

}  // namespace kv::drive
