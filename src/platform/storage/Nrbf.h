#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/Bytes.h"

/// The MS-NRBF object format, as far as plain records need it.
///
///     const Nrbf::Type key{"KeyCode", "Korvalin"};
///     Nrbf::Write(Nrbf::Value::Object({"Keymap", "Korvalin"}, {{"wKey", Nrbf::Value::Enum(key, 119)}}), bytes);
///
///     ByteView rest = bytes;
///     if (const auto root = Nrbf::Read(rest)) std::optional<int> code = (*root)["wKey"].AsEnum();
namespace kv::Nrbf {

/// Only ever a label: nothing is built from a name in a stream.
struct Type {
    std::string name;
    std::string library;  ///< Empty for the format's system library.

    bool operator==(const Type&) const = default;
};

/// A tree of plain values, cheap to copy. Asking for what it is not gives nothing, so a whole path can be asked at
/// once.
class Value {
public:
    using Members = std::vector<std::pair<std::string, Value>>;

    struct Record {
        Type type;
        bool isStruct = false;  ///< Written in place, not by reference.
        Members members;
    };

    struct Array {
        Type itemType;
        std::vector<Value> items;
    };

    /// Null; also what a member of any kind that is not listed here reads as.
    Value() = default;
    Value(bool value) : data(value) {}
    Value(std::int32_t value) : data(value) {}
    Value(float value) : data(value) {}
    explicit Value(Record record);
    explicit Value(Array array);

    [[nodiscard]] static Value Object(Type type, Members members);
    [[nodiscard]] static Value Struct(Type type, Members members);
    [[nodiscard]] static Value Enum(Type type, std::int32_t number);
    /// The system library's growable list of objects or structs.
    [[nodiscard]] static Value List(Type itemType, std::vector<Value> items);

    /// Null when there is no such member.
    [[nodiscard]] const Value& operator[](std::string_view member) const;

    // These three also see through the box that a number at the root of a stream lies in.
    [[nodiscard]] std::optional<bool> AsBool() const;
    [[nodiscard]] std::optional<std::int32_t> AsInt() const;
    [[nodiscard]] std::optional<float> AsFloat() const;

    [[nodiscard]] std::optional<std::int32_t> AsEnum() const;
    /// The items in use of a growable list, or those of an array. Valid while this value lives.
    [[nodiscard]] std::optional<std::span<const Value>> AsList() const;
    [[nodiscard]] const Record* AsRecord() const;
    [[nodiscard]] const Array* AsArray() const;

private:
    template <class T>
    [[nodiscard]] std::optional<T> Unboxed() const;

    std::variant<std::monostate, bool, std::int32_t, float, std::shared_ptr<const Record>, std::shared_ptr<const Array>>
        data;
};

/// Appends one complete stream.
void Write(const Value& root, Bytes& out);

/// Reads the stream at the front of `bytes` and moves `bytes` past it. Nothing for anything malformed, circular, too
/// deep or too large.
[[nodiscard]] std::optional<Value> Read(ByteView& bytes);

}  // namespace kv::Nrbf
