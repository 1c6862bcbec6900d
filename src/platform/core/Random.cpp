/*
 * Draws repeatable numbers from a 64-bit state that each draw advances. The Random functions share
 * one stream, so an added draw shifts the results of later ones.
 */
#include "platform/core/Random.h"

#include <bit>

#include "platform/core/ProcessState.h"

namespace kv {
namespace {

constexpr std::uint64_t kMultiplier = 6364136223846793005U;
constexpr std::uint64_t kIncrement = 1442695040888963407U;

struct Source {
    RandomStream stream{0};
};
// After a reset this is the stream of seed 0, until Seed is called.
ProcessState<Source> source;

}  // namespace

RandomStream::RandomStream(std::uint64_t seed) : state(seed + kIncrement) {
    Next();
}

std::uint32_t RandomStream::Next() {
    const std::uint64_t old = state;
    state = old * kMultiplier + kIncrement;
    return std::rotr(static_cast<std::uint32_t>(((old >> 18) ^ old) >> 27), static_cast<int>(old >> 59));
}

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, since the distance between two ints can overflow an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // Takes the upper 32 bits of the product: with a span of 6, a draw of 0x80000000 gives 3 and
    // the largest gives 5.
    return static_cast<int>(min + static_cast<std::int64_t>((Next() * span) >> 32));
}

float RandomStream::Range(float min, float max) {
    // A float holds 24 bits exactly, and dividing by the largest such value lets the fraction
    // reach 1.
    constexpr float kLargest24Bits = 0xFFFFFF;
    return min + (max - min) * (static_cast<float>(Next() >> 8) / kLargest24Bits);
}

void Random::Seed(std::uint64_t seed) {
    source->stream = RandomStream(seed);
}

int Random::Range(int min, int max) {
    return source->stream.Range(min, max);
}

float Random::Range(float min, float max) {
    return source->stream.Range(min, max);
}

}  // namespace kv
