#pragma once

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "drive/Arguments.h"
#include "platform/math/Vector.h"

// What scripts can say. Any file of this folder adds to it with constants at namespace scope:
//
//     const Line wait("wait", [](Driver& driver, Arguments& words) { driver.RunFor(words.Number()); });
//     const DumpValue gems("gems", [] { return Json(CareerService::Gem()); });
namespace kv::drive {

class Driver;
using Json = nlohmann::json;

/// Something that holds or not, for `expect` and `until`.
struct Check {
    std::function<bool()> holds;
    std::function<std::string()> found;  ///< What there is instead, for the message.
};

/// A named entry of the table that all constants of its type make up.
template <class Function>
class Entry {
public:
    Entry(std::string name, Function* function) { Table().emplace(std::move(name), function); }

    [[nodiscard]] static const std::map<std::string, Function*>& All() { return Table(); }
    /// Null for an unknown name.
    [[nodiscard]] static Function* Find(const std::string& name) {
        const auto found = Table().find(name);
        return found != Table().end() ? found->second : nullptr;
    }

private:
    static std::map<std::string, Function*>& Table() {
        static std::map<std::string, Function*> table;
        return table;
    }
};

/// A line, by its first word. It fails by throwing ScriptError.
using Line = Entry<void(Driver&, Arguments&)>;
/// A member of the dump. Scripts can then `expect`, `print` and `remember` it, and wait for it with `until`.
using DumpValue = Entry<Json()>;
/// A check with a word of its own, like "text" in `expect text Paused`.
using CheckWord = Entry<Check(Arguments&)>;

/// An empty line does nothing.
void PlayLine(Driver& driver, Arguments words);

/// To three decimals, so that dumps are short and compare well.
[[nodiscard]] Json Rounded(float value);
[[nodiscard]] Json Rounded(Vec3 value);

/// Writes one line of JSON to standard output.
void Answer(const Json& value);

}  // namespace kv::drive
