/*
 * Measurement objects at namespace scope fill a registry before main starts. Then main keeps the
 * group named by its first argument, or all groups without one, and runs each entry in a forked
 * child, so that peak memory and global state do not pass from one to the next. The exit code is 0
 * when every child ended well, 1 when one did not, and 2 when nothing matched. A missed target
 * prints "short" but does not change the exit code.
 */
#include "Bench.h"

#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace kv::bench {
namespace {

struct Entry {
    std::string_view group;
    void (*measure)();
};

std::vector<Entry>& Entries() {
    // Built on the first call, so that registrations work in whatever order the static objects of
    // different source files are constructed.
    static std::vector<Entry> entries;
    return entries;
}

void Report(std::string_view name, double value, std::string_view unit, const char* relation, double target, bool met) {
    fmt::print("{:<64} {:>10.3f} {:<6} {} {:<7g} {}\n", name, value, unit, relation, target, met ? "ok" : "short");
    // Figures already printed survive if the process later dies without a normal exit.
    std::fflush(stdout);
}

bool RunInOwnProcess(const Entry& entry) {
    const pid_t child = fork();
    if (child == 0) {
        entry.measure();
        // Without this exit the child would return into the loop in main and run the remaining
        // entries as well.
        std::exit(0);
    }
    int status = 0;
    // A failed fork gives -1 and counts as a failure. The status is 0 only for a normal exit with
    // code 0, so a signal counts as a failure too.
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

Measurement::Measurement(std::string_view group, void (*measure)()) {
    Entries().push_back({group, measure});
}

void ReportAtMost(std::string_view name, double value, std::string_view unit, double target) {
    Report(name, value, unit, "<=", target, value <= target);
}

void ReportAtLeast(std::string_view name, double value, std::string_view unit, double target) {
    Report(name, value, unit, ">=", target, value >= target);
}

double Milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double MedianMilliseconds(int runs, const std::function<void()>& work, double warmUpSeconds) {
    for (double spent = 0; spent < warmUpSeconds * 1000;) spent += Milliseconds(work);
    std::vector<double> times(runs);
    for (double& time : times) time = Milliseconds(work);
    std::ranges::sort(times);
    // For 31 runs this is index 15, the true middle; for 50 it is index 25, the upper of the two
    // middle times. There must be at least one run.
    return times[times.size() / 2];
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace kv::bench

int main(int argc, char** argv) {
    using namespace kv::bench;
    const std::string_view wanted = argc > 1 ? argv[1] : "";
    std::vector<Entry> entries = Entries();
    std::erase_if(entries, [&](const Entry& entry) { return !wanted.empty() && entry.group != wanted; });
    if (entries.empty()) {
        fmt::print(stderr, "there is no group \"{}\"\n", wanted);
        return 2;
    }
    // Stable, so that entries of one group stay in the order in which they were registered.
    std::ranges::stable_sort(entries, {}, &Entry::group);
    int failures = 0;
    for (const Entry& entry : entries) {
        if (RunInOwnProcess(entry)) continue;
        fmt::print(stderr, "a measurement of \"{}\" failed\n", entry.group);
        ++failures;
    }
    return failures == 0 ? 0 : 1;
}
