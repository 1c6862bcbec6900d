#include <gtest/gtest.h>

#include <vector>

#include "editor/FloatingPanel2D.h"

namespace kv {
namespace {

TEST(Chooser, CrowdedMarkersArePushedApartAroundTheFirstAndSpreadOnesStay) {
    struct Case {
        std::vector<Vec2> points;
        std::vector<Vec2> shown;
    };
    const std::vector<Case> cases{
        // Nearest gaps of 10 and 10: four times as far apart.
        {{{100, 100}, {110, 100}, {100, 110}}, {{100, 100}, {140, 100}, {100, 140}}},
        // Gaps of 5 and 15, each to the nearest earlier marker.
        {{{0, 0}, {5, 0}, {20, 0}}, {{0, 0}, {20, 0}, {80, 0}}},
        // Just crowded enough to be worth moving, and just not.
        {{{0, 0}, {36, 0}}, {{0, 0}, {40, 0}}},
        {{{0, 0}, {37, 0}}, {{0, 0}, {37, 0}}},
        // One marker, or markers on one point, have nothing to be told apart by.
        {{{3, 4}}, {{3, 4}}},
        {{{3, 4}, {3, 4}}, {{3, 4}, {3, 4}}},
    };
    for (const auto& [points, shown] : cases) {
        std::vector<Vec2> moved = points;
        FloatingPanel2D::ScalePositionMM(moved);
        ASSERT_EQ(moved.size(), shown.size());
        for (std::size_t i = 0; i < shown.size(); ++i) {
            EXPECT_NEAR(moved[i].x, shown[i].x, 1e-3f) << i << " of " << points.size();
            EXPECT_NEAR(moved[i].y, shown[i].y, 1e-3f) << i << " of " << points.size();
        }
    }
}

}  // namespace
}  // namespace kv
