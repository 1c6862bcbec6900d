#pragma once

#include <cstdint>

namespace kv {

/// A small generator (PCG32) that gives the same numbers on every machine.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0);

    std::uint32_t Next();
    /// From `min` up to, but without, `max`; `min` when the range is empty.
    int Range(int min, int max);
    /// From `min` to `max`.
    float Range(float min, float max);

private:
    std::uint64_t state = 0;
};

/// The game's one source of chance, seeded by the engine.
namespace Random {

void Seed(std::uint64_t seed);
int Range(int min, int max);
float Range(float min, float max);

}  // namespace Random
}  // namespace kv
