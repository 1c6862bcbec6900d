/*
 * Rewrites a template's JSON into a plain object tree, free of parameters, uses and repeats. Asset
 * fills in the parameters of one file and passes the result to Object, which expands the children
 * and replaces a "use" by the expanded asset with its own members laid over it. Asset, Object and
 * Children call one another down the tree, with a new Expander for each step that extends the
 * error path. They work on copies, so a loaded source document stays as it was.
 */
#include "platform/scene/TemplateExpansion.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "platform/storage/Resources.h"

namespace kv {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kMaxDepth = 64;  ///< Reached only by an asset that uses itself.
constexpr std::string_view kCounter = "$i";

// Gives null for a missing member as well as for one written as null; callers treat the two alike.
Json TakeMember(Json& object, const char* key) {
    const auto member = object.find(key);
    if (member == object.end()) return nullptr;
    Json value = std::move(*member);
    object.erase(member);
    return value;
}

// Replaces whole strings only: "$caption" becomes the value with its type kept, "Say $caption"
// stays. A "$name" that is no parameter stays too, which leaves "$i" for SubstituteCounter.
void SubstituteParameters(Json& value, const Json& parameters) {
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (!text.starts_with('$')) return;
        if (const auto given = parameters.find(text.substr(1)); given != parameters.end()) value = *given;
    } else if (value.is_structured()) {
        for (auto child = value.begin(); child != value.end();) {
            // Only a value that turns null here is dropped. A null that was written out must
            // survive, because OverlayComponents takes it as the order to remove a component.
            const bool wasNull = child->is_null();
            SubstituteParameters(*child, parameters);
            child = child->is_null() && !wasNull ? value.erase(child) : std::next(child);
        }
    }
}

void SubstituteCounter(Json& value, int index) {
    if (value.is_structured()) {
        for (Json& child : value) SubstituteCounter(child, index);
    } else if (value.is_string()) {
        auto& text = value.get_ref<std::string&>();
        const std::size_t at = text.find(kCounter);
        if (at == std::string::npos) return;
        // A string that is just "$i" becomes a number, so it also fits numeric fields; with index
        // 2, "slot$i" becomes the string "slot2".
        if (text == kCounter) {
            value = index;
        } else {
            text.replace(at, kCounter.size(), std::to_string(index));
        }
    }
}

/// A component that is set to null is taken away.
void OverlayComponents(Json& components, const Json& over) {
    for (const auto& [type, fields] : over.items()) {
        if (fields.is_null()) {
            components.erase(type);
        } else if (components.contains(type) && components[type].is_object() && fields.is_object()) {
            // Fields merge only where both sides are single objects: {"period": 1} over {"period":
            // 0.5, "bulb": "b"} keeps the bulb. A list on either side is replaced whole.
            components[type].update(fields);
        } else {
            components[type] = fields;
        }
    }
}

void Overlay(Json& object, const Json& over) {
    for (const auto& [key, value] : over.items()) {
        if (key == "components" && object.contains(key)) {
            OverlayComponents(object[key], value);
        } else if (key == "children" && object.contains(key)) {
            for (const Json& child : value) object[key].push_back(child);
        } else {
            object[key] = value;
        }
    }
}

/// Works through one asset. `where` is the chain of files and objects that led here, for errors.
struct Expander {
    std::string where;
    int depth = 0;

    [[noreturn]] void Fail(std::string_view reason) const { throw DataError(fmt::format("{}: {}", where, reason)); }

    [[nodiscard]] Json Asset(Json object, const Json& arguments) const {
        // The depth grows with each "use", not with nested children. The root asset has 0; 64
        // still passes and 65 fails.
        if (depth > kMaxDepth) Fail("uses itself");
        if (!object.is_object()) Fail("expected an object");
        // Taken out even when nothing is substituted, since "params" is no member of an object.
        // Without it `parameters` is null, which contains no name, so any argument fails below.
        Json parameters = TakeMember(object, "params");
        for (const auto& [name, value] : arguments.items()) {
            if (!parameters.contains(name)) Fail(fmt::format("has no parameter \"{}\"", name));
            parameters[name] = value;
        }
        if (!parameters.empty()) SubstituteParameters(object, parameters);
        return Object(std::move(object));
    }

    [[nodiscard]] Json Object(Json object) const {
        // Both sides of the later Overlay have their children expanded by then, so appending them
        // is enough.
        if (object.contains("children")) object["children"] = Children(std::move(object["children"]));
        const Json used = TakeMember(object, "use");
        if (used.is_null()) return object;

        const auto path = used.get<std::string>();
        const auto source = Resources::Load<DataDocument>(path);
        if (!source) Fail(fmt::format("cannot use \"{}\"", path));
        const Expander inner{fmt::format("{} > {}", where, source->File()), depth + 1};
        // Taking out "with" here, after "use", leaves in `object` only the members to lay over the
        // result.
        Json result = inner.Asset(source->Root().Json(), TakeMember(object, "with"));
        Overlay(result, object);
        return result;
    }

    [[nodiscard]] Json Children(Json children) const {
        if (!children.is_array()) Fail("\"children\" must be a list");
        Json expanded = Json::array();
        for (Json& child : children) {
            if (!child.is_object()) Fail("a child must be an object");
            // Named before the counter is filled in: an error in a repeated child shows "slot$i",
            // not "slot2".
            const Expander inner{fmt::format("{}/{}", where, child.value("name", "?")), depth};
            // Parameters are already in place, so the count may come from one. It is removed
            // before copying, and a count of 0 makes no child.
            const Json repeat = TakeMember(child, "repeat");
            if (repeat.is_null()) {
                expanded.push_back(inner.Object(std::move(child)));
                continue;
            }
            for (int i = 0; i < repeat.get<int>(); ++i) {
                Json copy = child;
                SubstituteCounter(copy, i);
                expanded.push_back(inner.Object(std::move(copy)));
            }
        }
        return expanded;
    }
};

}  // namespace

std::unique_ptr<DataDocument> ExpandTemplate(const Resource& resource) {
    const Expander expander{resource.FileName()};
    const DataDocument source(resource.FileName(), AsText(resource.bytes));
    try {
        auto root = std::make_unique<Json>(expander.Asset(source.Root().Json(), Json::object()));
        return std::make_unique<DataDocument>(resource.FileName(), std::move(root));
    } catch (const Json::exception& error) {
        // A JSON value of the wrong kind, such as a number for "use", throws the library's
        // exception; callers get a DataError instead.
        expander.Fail(error.what());
    }
}

}  // namespace kv
