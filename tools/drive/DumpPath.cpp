/*
 * Reads a value out of the dump by a dotted path, and parses and compares such values. ReadDump
 * looks the first step up as a DumpValue, calls its reader once and sends the result through
 * Follow for each further step. A step that finds nothing gives null, and null stays null through
 * the rest of the path.
 */
#include "drive/DumpPath.h"

#include <algorithm>
#include <cmath>

namespace kv::drive {
namespace {

std::string TakeStep(std::string_view& path) {
    const std::size_t end = std::min(path.find('.'), path.size());
    std::string step(path.substr(0, end));
    // The last step has no dot behind it, so the cut is held to the path's length.
    path.remove_prefix(std::min(end + 1, path.size()));
    return step;
}

Json Member(const Json& object, const std::string& name) {
    return object.is_object() ? object.value(name, Json()) : Json();
}

Json Item(const Json& list, int index) {
    const int size = static_cast<int>(list.size());
    // In a list of five, -1 becomes 4, while -6 becomes -1 and gives null.
    if (index < 0) index += size;
    return index >= 0 && index < size ? list[index] : Json();
}

Json Follow(const Json& value, const std::string& step) {
    if (!value.is_array()) return Member(value, step);
    if (step == "count") return value.size();
    if (const Json index = ParseValue(step); index.is_number_integer()) return Item(value, index.get<int>());

    Json result = Json::array();
    const std::size_t equals = step.find('=');
    for (const Json& item : value) {
        if (equals == std::string::npos) {
            // An item without the member adds null, so the result keeps the list's length and
            // order.
            result.push_back(Member(item, step));
        } else if (Member(item, step.substr(0, equals)) == ParseValue(step.substr(equals + 1))) {
            result.push_back(item);
        }
    }
    return result;
}

}  // namespace

Json ReadDump(std::string_view path) {
    const std::string name = TakeStep(path);
    auto* read = DumpValue::Find(name);
    if (!read) throw ScriptError("the dump has no \"" + name + '"');
    Json value = read();
    while (!path.empty()) value = Follow(value, TakeStep(path));
    return value;
}

Json ParseValue(const std::string& word) {
    Json value = Json::parse(word, nullptr, false);
    return value.is_discarded() ? Json(word) : value;
}

bool Matches(const Json& a, const Json& b, double tolerance) {
    if (a.is_number() && b.is_number()) return std::abs(a.get<double>() - b.get<double>()) <= tolerance;
    if (!a.is_structured() || a.type() != b.type()) return a == b;
    if (a.size() != b.size()) return false;
    // The sizes are equal here, so y cannot run past its end.
    for (auto x = a.begin(), y = b.begin(); x != a.end(); ++x, ++y) {
        if ((a.is_object() && x.key() != y.key()) || !Matches(*x, *y, tolerance)) return false;
    }
    return true;
}

}  // namespace kv::drive
