/*
 * Names the byte types and converts between bytes and text.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace kv {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

// Copies nothing, so the view is valid only while the bytes stay in place.
[[nodiscard]] inline std::string_view AsText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

[[nodiscard]] inline Bytes ToBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

}  // namespace kv
