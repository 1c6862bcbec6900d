#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

namespace kv {

/// Lines for the developer, on standard error. Safe to call from any thread.
namespace Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view text);

/// Shown only when the environment variable KORVALIN_VERBOSE is set.
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Errors logged since the engine started.
[[nodiscard]] int ErrorCount();

}  // namespace Log

/// Collects the log, of every level, instead of printing it.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] bool Contains(std::string_view text) const;

private:
    std::vector<std::string> lines;
    std::vector<std::string>* outer;
};

}  // namespace kv
