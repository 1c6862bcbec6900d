/*
 * Builds and queries the tree of values that the reader produces and the writer consumes. Records
 * and arrays sit behind shared pointers to const, so copies of a value share their contents. The
 * factories shape enums and lists as ordinary records with fixed member names, and the accessors
 * look for those same names. A question that a value cannot answer yields null or an empty
 * optional.
 */
#include "platform/storage/Nrbf.h"

#include "platform/storage/NrbfFormat.h"

namespace kv::Nrbf {

Value::Value(Record record) : data(std::make_shared<const Record>(std::move(record))) {}

Value::Value(Array array) : data(std::make_shared<const Array>(std::move(array))) {}

Value Value::Object(Type type, Members members) {
    return Value(Record{std::move(type), false, std::move(members)});
}

Value Value::Struct(Type type, Members members) {
    return Value(Record{std::move(type), true, std::move(members)});
}

Value Value::Enum(Type type, std::int32_t number) {
    return Struct(std::move(type), {{kEnumMember, number}});
}

Value Value::List(Type itemType, std::vector<Value> items) {
    // Text and size are taken before the moves below empty their sources. An item type Item in
    // library Lib gives "Item, Lib".
    const std::string argument = itemType.library.empty() ? itemType.name : itemType.name + ", " + itemType.library;
    const auto size = static_cast<std::int32_t>(items.size());
    const Value storage(Array{std::move(itemType), std::move(items)});
    return Object({"System.Collections.Generic.List`1[[" + argument + "]]", ""},
                  {{"_items", storage}, {"_size", size}, {"_version", 0}});
}

const Value& Value::operator[](std::string_view member) const {
    static const Value missing;
    if (const Record* record = AsRecord()) {
        for (const auto& [name, value] : record->members) {
            if (name == member) return value;
        }
    }
    return missing;
}

template <class T>
std::optional<T> Value::Unboxed() const {
    // Looks one level into a record, at its box member only, so an enum does not pass for an
    // integer.
    const T* number = std::get_if<T>(AsRecord() ? &(*this)[kBoxMember].data : &data);
    return number ? std::optional(*number) : std::nullopt;
}

std::optional<bool> Value::AsBool() const {
    return Unboxed<bool>();
}

std::optional<std::int32_t> Value::AsInt() const {
    return Unboxed<std::int32_t>();
}

std::optional<float> Value::AsFloat() const {
    return Unboxed<float>();
}

std::optional<std::int32_t> Value::AsEnum() const {
    return (*this)[kEnumMember].AsInt();
}

std::optional<std::span<const Value>> Value::AsList() const {
    if (const Array* array = AsArray()) return array->items;
    const Array* storage = (*this)["_items"].AsArray();
    const std::optional<std::int32_t> size = (*this)["_size"].AsInt();
    // The storage may be longer than the list: four items with a size of 2 give the first two.
    if (!storage || !size || *size < 0 || std::cmp_greater(*size, storage->items.size())) return std::nullopt;
    return std::span(storage->items).first(*size);
}

const Value::Record* Value::AsRecord() const {
    const auto* record = std::get_if<std::shared_ptr<const Record>>(&data);
    return record ? record->get() : nullptr;
}

const Value::Array* Value::AsArray() const {
    const auto* array = std::get_if<std::shared_ptr<const Array>>(&data);
    return array ? array->get() : nullptr;
}

}  // namespace kv::Nrbf
