/*
 * Pins the conventions of the maths helpers: axes, order of rotations, rounding, damping, curves
 * and a sort that tolerates a broken comparison. Results that pass through trigonometry are
 * compared with a tolerance, exact ones directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "platform/core/Random.h"
#include "platform/core/SafeSort.h"
#include "platform/math/Curve.h"
#include "platform/math/Geometry.h"
#include "support/Near.h"

namespace kv {
namespace {

TEST(Math, SpaceIsLeftHanded) {
    EXPECT_EQ(Cross(kRight, kUp), kForward);
    EXPECT_TRUE(Near(Euler(0, 90, 0) * kForward, kRight));
    EXPECT_TRUE(Near(Euler(90, 0, 0) * kForward, kDown));
    EXPECT_TRUE(Near(Euler(0, 0, 90) * kRight, kUp));
    EXPECT_NEAR(SignedAngle(kForward, kRight, kUp), 90, 1e-4);
    EXPECT_TRUE(Near(LookRotation(kRight), Euler(0, 90, 0)));
    EXPECT_TRUE(Near(LookRotation(kDown), Euler(90, 0, 0)));
}

TEST(Math, EulerTurnsAboutZThenXThenY) {
    // The rightmost factor acts first: 70 about z, then 20 about x, then 50 about y. Angles read
    // back from 0 up, so -20 returns as 340.
    EXPECT_TRUE(Near(Euler(20, 50, 70), AngleAxis(50, kUp) * AngleAxis(20, kRight) * AngleAxis(70, kForward)));
    EXPECT_TRUE(Near(EulerAngles(Euler(-20, -50, 70)), Vec3(340, 310, 70), 1e-3f));
}

TEST(Math, QuarterTurnsReadBackAsQuarterTurnsAlsoAtThePoles) {
    for (int turns = 0; turns < 64; ++turns) {
        // The counter is read as three base-4 digits, x lowest: 27 gives (270, 180, 90). All 64
        // combinations occur, including x at 90 and 270, where y and z turn about the same axis.
        const Quat rotation = Euler(Vec3(turns % 4, turns / 4 % 4, turns / 16) * 90.0f);
        const Vec3 angles = EulerAngles(rotation);
        // Rotations are compared, not angles, since different angles can describe the same turn.
        EXPECT_TRUE(Near(Euler(angles), rotation)) << turns;
        EXPECT_TRUE(Near(angles, glm::round(angles / 90.0f) * 90.0f, 1e-3f)) << turns;
        // Keeps a zero angle from coming back as 360.
        EXPECT_LT(std::max({angles.x, angles.y, angles.z}), 271) << turns;
    }
}

TEST(Math, DegenerateInputGivesPlainResults) {
    EXPECT_EQ(Normalized(Vec3(1e-7f)), kZero);
    EXPECT_EQ(Lerp(1.0f, 3.0f, 7), 3);
    // Goes the short way through 0, not back through 180.
    EXPECT_TRUE(Near(Lerp(Euler(0, 350, 0), Euler(0, 10, 0), 0.5f), kNoRotation));
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(3.5f), 4);
    EXPECT_EQ(RoundToInt(NAN), 0);
    // A ray along the plane has no hit; one leading away from it reports the distance behind its
    // start, here -1.
    EXPECT_FALSE(Plane().Intersect({kUp, kRight}));
    EXPECT_EQ(Plane().Intersect({kUp, kUp}), -1);
}

TEST(Math, SmoothDampDoesNotDependOnTheFrameRate) {
    const auto afterOneSecond = [](int frames) {
        Vec3 position = kZero;
        Vec3 velocity = kZero;
        // The velocity is updated in place and has to be carried from call to call.
        for (int i = 0; i < frames; ++i) position = SmoothDamp(position, kRight, velocity, 0.3f, 1.0f / frames);
        return position;
    };
    EXPECT_TRUE(Near(afterOneSecond(10), afterOneSecond(120)));
    EXPECT_NEAR(afterOneSecond(30).x, 0.99, 0.005);
}

TEST(Curve, EasesBetweenKeysAndHoldsOrBouncesOutside) {
    Curve curve{{1, 10}, {3, 30}};
    // A quarter of the way, easing gives 3/16 - 2/64 = 0.15625, and 10 + 20 * 0.15625 = 13.125.
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 13.125f);
    EXPECT_EQ(curve.Evaluate(-5), 10);
    EXPECT_EQ(curve.Evaluate(4.5f), 30);
    curve.wrap = Curve::Wrap::PingPong;
    // 4.5 lies 1.5 past the last key and folds back to 1.5.
    EXPECT_FLOAT_EQ(curve.Evaluate(4.5f), 13.125f);
    EXPECT_FLOAT_EQ((Curve{{0, 0, 1}, {2, 2, 1}}.Evaluate(0.3f)), 0.3f);
}

TEST(SafeSort, SortsStablyAndSurvivesAComparisonThatLies) {
    std::vector<int> items(101);
    std::iota(items.begin(), items.end(), 0);
    const std::vector<int> original = items;
    RandomStream random(3);
    // Random answers break the ordering that std::sort relies on; here the order may be anything,
    // but no item may be lost or doubled.
    SafeSort(items, [&](int, int) { return random.Range(0, 2) == 0; });
    EXPECT_TRUE(std::ranges::is_permutation(items, original));

    std::vector<int> expected = items;
    // Numbers of the same ten count as equal, so they must keep the order that the random sort
    // left them in.
    const auto byTens = [](int a, int b) { return a / 10 < b / 10; };
    std::ranges::stable_sort(expected, byTens);
    SafeSort(items, byTens);
    EXPECT_EQ(items, expected);
}

}  // namespace
}  // namespace kv
