#pragma once

#include <string>

#include "platform/core/Bytes.h"

namespace kv {

/// Bytes written out as pairs of hexadecimal digits, with spaces wherever they help.
inline Bytes Hex(std::string digits) {
    std::erase(digits, ' ');
    Bytes bytes;
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

}  // namespace kv
