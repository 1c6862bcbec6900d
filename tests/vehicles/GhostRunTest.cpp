/*
 * Encodes made-up runs and decodes them again: a whole file gives back an equal run, a cut or
 * unplayable one gives nullopt.
 */
#include <gtest/gtest.h>

#include <limits>

#include "vehicles/timing/GhostRun.h"

namespace kv::VehicleBehaviour {
namespace {

GhostRun TimedRun(int samples) {
    GhostRun run{.duration = 12.5f, .freq = 10, .score = 3};
    for (int i = 0; i < samples; ++i) {
        const auto t = static_cast<float>(i);
        run.data.push_back({{t, 1, 2 * t}, Euler(0, 10 * t, 0), {1, 0, 2}, 1, -0.5f, i % 2 == 0});
    }
    return run;
}

TEST(GhostRun, ReadsBackAndADamagedFileIsNoGhost) {
    const Bytes file = TimedRun(3).Encode();
    EXPECT_EQ(GhostRun::Decode(file), TimedRun(3));
    // Tries each shorter length, from an empty file to one that lacks its last byte.
    for (std::size_t length = 0; length < file.size(); ++length) {
        ASSERT_EQ(GhostRun::Decode(ByteView(file).first(length)), std::nullopt) << length;
    }

    // These files are complete and must fail on their content: a single sample, a frequency of 0
    // and a position that is NaN.
    GhostRun unplayable[] = {TimedRun(1), TimedRun(3), TimedRun(3)};
    unplayable[1].freq = 0;
    unplayable[2].data[1].position.y = std::numeric_limits<float>::quiet_NaN();
    for (const GhostRun& run : unplayable) EXPECT_EQ(GhostRun::Decode(run.Encode()), std::nullopt);
}

}  // namespace
}  // namespace kv::VehicleBehaviour
