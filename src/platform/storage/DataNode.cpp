/*
 * Reads JSON values with checks, so that a mistake in authored data ends in a DataError that names
 * its place. A DataNode is only two pointers, to the document and to a value inside its tree, and
 * keeps no path. When a check fails, Fail searches the tree from the root for that value and
 * builds the path then, so successful reads pay nothing for it.
 */
#include "platform/storage/DataNode.h"

#include <fmt/core.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "platform/storage/Resources.h"

namespace kv {
namespace {

using Value = nlohmann::ordered_json;

/// An item of a list goes by its name where it has one: that is how its author thinks of it.
std::string StepName(const Value& parent, const std::string& key, const Value& child) {
    // An item with "name": "bulb" gives "/children/bulb" instead of "/children/0".
    const bool named = parent.is_array() && child.is_object() && child.contains("name") && child["name"].is_string();
    return named ? child["name"].get<std::string>() : key;
}

// Compares addresses, not contents, so an equal value elsewhere is not mistaken for the target.
// Nodes must therefore refer to values in the document itself, never to copies. The root's own
// place is the empty string.
std::optional<std::string> PlaceOf(const Value& target, const Value& within) {
    if (&within == &target) return "";
    if (!within.is_structured()) return std::nullopt;
    for (const auto& entry : within.items()) {
        if (const auto rest = PlaceOf(target, entry.value())) {
            return '/' + StepName(within, entry.key(), entry.value()) + *rest;
        }
    }
    return std::nullopt;
}

}  // namespace

bool DataNode::IsNull() const {
    return value->is_null();
}
bool DataNode::IsBool() const {
    return value->is_boolean();
}
bool DataNode::IsNumber() const {
    return value->is_number();
}
bool DataNode::IsString() const {
    return value->is_string();
}
bool DataNode::IsArray() const {
    return value->is_array();
}
bool DataNode::IsObject() const {
    return value->is_object();
}

bool DataNode::AsBool() const {
    if (!IsBool()) Fail("expected true or false");
    return value->get<bool>();
}

int DataNode::AsInt() const {
    // 2.0 is refused as well, since the parser keeps it as a floating-point number.
    if (!value->is_number_integer()) Fail("expected a whole number");
    const auto number = value->get<std::int64_t>();
    // A mask may be written as an unsigned number.
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<unsigned>::max()) Fail("out of range");
    // Values above the int range keep their 32 bits: 4294967295 becomes -1, which is all bits set.
    return static_cast<int>(number);
}

// Whole numbers are accepted too, so 1 may stand for 1.0.
float DataNode::AsFloat() const {
    if (!IsNumber()) Fail("expected a number");
    return value->get<float>();
}

const std::string& DataNode::AsString() const {
    if (!IsString()) Fail("expected a string");
    return value->get_ref<const std::string&>();
}

std::size_t DataNode::Size() const {
    if (!value->is_structured()) Fail("expected a list or an object");
    return value->size();
}

DataNode DataNode::Item(std::size_t index) const {
    if (!IsArray() || index >= value->size()) Fail(fmt::format("expected a list of at least {}", index + 1));
    return {*document, (*value)[index]};
}

std::vector<DataNode> DataNode::Items() const {
    if (!IsArray()) Fail("expected a list");
    std::vector<DataNode> items;
    items.reserve(value->size());
    for (const Value& item : *value) items.emplace_back(*document, item);
    return items;
}

// A missing key gives nullopt, but a member written as null gives a node whose IsNull is true. The
// search is linear, as the ordered JSON type keeps its members in a list.
std::optional<DataNode> DataNode::Find(std::string_view key) const {
    if (!IsObject()) Fail("expected an object");
    for (const auto& [name, member] : value->get_ref<const Value::object_t&>()) {
        if (name == key) return DataNode(*document, member);
    }
    return std::nullopt;
}

DataNode DataNode::Member(std::string_view key) const {
    const std::optional<DataNode> member = Find(key);
    // The error is placed at the object that lacks the member, as the member has no place of its
    // own.
    if (!member) Fail(fmt::format("\"{}\" is missing", key));
    return *member;
}

// The keys are views into the document, so like the nodes they must not outlive it.
std::vector<std::pair<std::string_view, DataNode>> DataNode::Members() const {
    if (!IsObject()) Fail("expected an object");
    std::vector<std::pair<std::string_view, DataNode>> members;
    members.reserve(value->size());
    for (const auto& [name, member] : value->get_ref<const Value::object_t&>()) {
        members.emplace_back(name, DataNode(*document, member));
    }
    return members;
}

void DataNode::Fail(std::string_view reason) const {
    const std::string place = PlaceOf(*value, document->Root().Json()).value_or("");
    throw DataError(fmt::format("{}: {}: {}", document->File(), place.empty() ? "/" : place, reason));
}

DataDocument::DataDocument(std::string file, std::string_view text) : file(std::move(file)) {
    try {
        root = std::make_unique<Value>(Value::parse(text, nullptr, true, /*ignore_comments=*/true));
    } catch (const Value::exception& error) {
        // The parameter `file` has been moved from by now; only the member still has the name.
        throw DataError(fmt::format("{}: {}", this->file, error.what()));
    }
}

// `root` must not be null, because Root dereferences it unchecked.
DataDocument::DataDocument(std::string file, std::unique_ptr<Value> root)
    : file(std::move(file)), root(std::move(root)) {}

// Defined here because the header only forward-declares the JSON type, and unique_ptr needs the
// complete type to delete it.
DataDocument::~DataDocument() = default;

std::shared_ptr<DataDocument> DataDocument::Decode(const Resource& resource) {
    return std::make_shared<DataDocument>(resource.FileName(), AsText(resource.bytes));
}

}  // namespace kv
