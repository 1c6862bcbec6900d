#pragma once

#include <initializer_list>
#include <vector>

namespace kv {

/// A smooth curve through keys. Authored as `[[time, value], ...]`; a third number is the slope at that key.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float slope = 0;
    };
    /// What lies before the first key and after the last.
    enum class Wrap { Hold, PingPong };

    /// Eases from (0, 0) to (1, 1).
    Curve() : keys{{0, 0}, {1, 1}} {}
    /// At least one key, in order of time.
    Curve(std::initializer_list<Key> keys) : keys(keys) {}
    explicit Curve(std::vector<Key> keys) : keys(std::move(keys)) {}

    [[nodiscard]] float Evaluate(float time) const;

    Wrap wrap = Wrap::Hold;

private:
    std::vector<Key> keys;
};

}  // namespace kv
