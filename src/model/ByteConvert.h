#pragma once

#include <bit>
#include <concepts>
#include <cstring>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Bytes.h"
#include "platform/math/Rotation.h"

// The codec of every saved record. Numbers are little-endian; a string is a 32-bit length and that many ASCII bytes; a
// list is a 32-bit count and the items. A record lists its fields once, in byte order, for both directions:
//
//     static void Layout(auto& io, auto& self) { io(self.id, self.name, self.pos); }
namespace kv {

static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie in memory");

template <class T>
concept PlainNumber = (std::is_arithmetic_v<T> || std::is_enum_v<T>)&&!std::same_as<T, bool>;

/// Appends values to a growing buffer.
class ByteWriter {
public:
    template <class... Values>
    void operator()(const Values&... values) {
        (Put(values), ...);
    }

    /// Without a count.
    void Append(ByteView raw) { bytes.insert(bytes.end(), raw.begin(), raw.end()); }
    [[nodiscard]] Bytes Take() { return std::move(bytes); }

private:
    template <PlainNumber T>
    void Put(T value) {
        Append({reinterpret_cast<const std::uint8_t*>(&value), sizeof value});
    }
    void Put(bool value) { bytes.push_back(value ? 1 : 0); }
    void Put(Vec3 value);
    void Put(Quat value);
    /// A character outside ASCII becomes a question mark.
    void Put(const std::string& text);
    template <class T>
    void Put(const std::vector<T>& items) {
        Put(static_cast<std::int32_t>(items.size()));
        for (const T& item : items) Put(item);
    }
    template <class T>
    requires requires(ByteWriter& writer, const T& record) { T::Layout(writer, record); }
    void Put(const T& record) { T::Layout(*this, record); }

    Bytes bytes;
};

/// Reads values from untrusted bytes. After the first failure nothing more is read, so one test at the end is enough.
class ByteReader {
public:
    explicit ByteReader(ByteView bytes) : rest(bytes) {}

    template <class... Values>
    void operator()(Values&... values) {
        (Get(values), ...);
    }

    /// The next `count` bytes; none, and a failure, when there are fewer.
    ByteView Take(std::size_t count);
    [[nodiscard]] ByteView Rest() const { return rest; }

    [[nodiscard]] bool Failed() const { return failed; }
    void Fail();

private:
    template <PlainNumber T>
    void Get(T& value) {
        if (const ByteView raw = Take(sizeof value); !raw.empty()) std::memcpy(&value, raw.data(), sizeof value);
    }
    void Get(bool& value);
    /// A position or rotation that is not finite fails the read.
    void Get(Vec3& value);
    void Get(Quat& value);
    void Get(std::string& text);
    template <class T>
    void Get(std::vector<T>& items) {
        // For lists of ids, positions and rotations the format lets a negative count stand for none.
        constexpr bool lenient = std::same_as<T, std::int32_t> || std::same_as<T, Vec3> || std::same_as<T, Quat>;
        const std::size_t count = Count(lenient);
        // The list grows only by items that were really there, so a false count cannot claim memory.
        items.clear();
        while (items.size() < count && !failed) Get(items.emplace_back());
    }
    template <class T>
    requires requires(ByteReader& reader, T& record) { T::Layout(reader, record); }
    void Get(T& record) { T::Layout(*this, record); }

    std::size_t Count(bool negativeIsNone);

    ByteView rest;
    bool failed = false;
};

namespace ByteConvert {

/// One record alone, as a file holds it.
template <class T>
[[nodiscard]] Bytes GetBytes(const T& record) {
    ByteWriter writer;
    writer(record);
    return writer.Take();
}

/// The record at the start of `bytes`; none when it is cut short or damaged.
template <class T>
[[nodiscard]] std::optional<T> FromBytes(ByteView bytes) {
    ByteReader reader(bytes);
    std::optional<T> record(std::in_place);
    reader(*record);
    if (reader.Failed()) record.reset();
    return record;
}

}  // namespace ByteConvert
}  // namespace kv
