#pragma once

#include <functional>
#include <string_view>

namespace kv::bench {

/// Adds a measurement to a group of scripts/bench: `const Measurement drag("edit", MeasureDrag);` at namespace scope.
class Measurement {
public:
    Measurement(std::string_view group, void (*measure)());
};

/// Prints a figure that should be at most `target`.
void ReportAtMost(std::string_view name, double value, std::string_view unit, double target);
void ReportAtLeast(std::string_view name, double value, std::string_view unit, double target);

/// How long one call of `work` takes.
[[nodiscard]] double Milliseconds(const std::function<void()>& work);
/// The median of `runs` calls, after `work` has been repeated for `warmUpSeconds`.
[[nodiscard]] double MedianMilliseconds(int runs, const std::function<void()>& work, double warmUpSeconds = 0);
/// The most memory that this measurement has held; each runs in a process of its own.
[[nodiscard]] double PeakMegabytes();

}  // namespace kv::bench
