#pragma once

#include <cstdlib>

namespace kv {

/// A number that the environment may raise, to make a long hunt of a short test.
[[nodiscard]] inline int Repeats(const char* variable, int usual) {
    const char* wanted = std::getenv(variable);
    return wanted != nullptr ? std::atoi(wanted) : usual;
}

}  // namespace kv
