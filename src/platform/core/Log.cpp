/*
 * Routes log lines to the innermost LogCapture or, without one, to standard error, and counts
 * errors either way. One mutex guards the count, the capture pointer and the captured lines.
 */
#include "platform/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

#include "platform/core/ProcessState.h"

namespace kv {
namespace {

std::mutex mutex;
ProcessState<int> errorCount;
std::vector<std::string>* captured = nullptr;  ///< Owned by the innermost LogCapture.

const char* Prefix(Log::Level level) {
    switch (level) {
        case Log::Level::Warning: return "warning: ";
        case Log::Level::Error: return "error: ";
        default: return "";
    }
}

}  // namespace

void Log::Write(Level level, std::string_view text) {
    // Read once, at the first write; a later change of the variable has no effect.
    static const bool verbose = std::getenv("KORVALIN_VERBOSE") != nullptr;
    const std::lock_guard lock(mutex);
    if (level == Level::Error) ++*errorCount;
    if (captured != nullptr) {
        captured->emplace_back(text);
    } else if (level != Level::Info || verbose) {
        // The text need not end in a zero, so its length is passed as the precision.
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    }
}

int Log::ErrorCount() {
    const std::lock_guard lock(mutex);
    return *errorCount;
}

LogCapture::LogCapture() {
    const std::lock_guard lock(mutex);
    // Captures form a stack through `outer`, so they must end in the reverse order of their
    // creation.
    outer = std::exchange(captured, &lines);
}

LogCapture::~LogCapture() {
    const std::lock_guard lock(mutex);
    captured = outer;
}

bool LogCapture::Contains(std::string_view text) const {
    const std::lock_guard lock(mutex);
    return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

}  // namespace kv
