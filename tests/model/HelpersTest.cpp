/*
 * Checks number, list and decal helpers with literal inputs, mostly at the edges: ties, wrap
 * points, an empty list and a fully frozen decal. The second test follows a decal from the
 * camera's rotation to a face code and on to the picture's place on a face's box.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/DecalInfo.h"
#include "model/ListHelper.h"
#include "model/MathHelper.h"
#include "platform/core/Log.h"
#include "support/Near.h"

namespace kv {
namespace {

TEST(Helpers, ComparisonsAreStrictAndWrapsStayInTheirRange) {
    EXPECT_FALSE(MathHelper::Approximately(1.0f, 1.2f, 0.2f));
    // The tolerance for vectors is held against the squared distance: 0.02 squared is 0.0004,
    // above 0.0001, while 0.005 squared is 0.000025, below it.
    EXPECT_FALSE(MathHelper::Approximately(Vec3(0), Vec3(0.02f, 0, 0), 0.0001f));
    EXPECT_TRUE(MathHelper::Approximately(Vec3(0), Vec3(0.005f, 0, 0), 0.0001f));
    EXPECT_FALSE(FloatHelper::Dot360(0.9984f));
    EXPECT_FALSE(FloatHelper::Dot180(-0.9984f));

    // 4000 loses ten turns, 4000 - 3600 = 400, and still lies outside the half turn either way;
    // 180 and -180 are both left as they are.
    const struct { float in, out; } degrees[] = {{540, 180}, {-190, 170}, {4000, 400}, {180, 180}, {-180, -180}};
    for (const auto& [in, out] : degrees) EXPECT_EQ(FloatHelper::Degree180(in), out) << in;
    EXPECT_EQ(MathHelper::LoopClamp(-1, 0, 4), 3);
    EXPECT_EQ(MathHelper::LoopClamp(4, 0, 4), 0);
    EXPECT_EQ(MathHelper::LoopClamp(2.5f, 0.0f, 1.0f), 0.5f);
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(3.5f), 4);
    EXPECT_EQ(MathHelper::ToStringTime(75.5f), "01:15:50");
    EXPECT_EQ(MathHelper::ToStringTime(-3), "00:03:00");

    const std::array corners = MathHelper::GetCorners({Vec3(0), Vec3(1, 2, 3)});
    // The index reads as three bits for x, y and z, the lowest for z, and a set bit takes the
    // minus side: 4 is 100, so only x is negative.
    EXPECT_EQ(corners[0], Vec3(1, 2, 3));
    EXPECT_EQ(corners[1], Vec3(1, 2, -3));
    EXPECT_EQ(corners[2], Vec3(1, -2, 3));
    EXPECT_EQ(corners[4], Vec3(-1, 2, 3));
    EXPECT_EQ(corners[7], Vec3(-1, -2, -3));

    const std::vector<Vec3> directions{kUp, kLeft, kRight};
    // The first lookup also accepts the opposite direction, so kLeft at 1 is met before kRight at
    // 2; the second wants the direction itself.
    EXPECT_EQ(ListHelper::IndexOfApproximatelyDirection(directions, kRight), 1);
    EXPECT_EQ(ListHelper::IndexOfDirection360(directions, kRight), 2);
    EXPECT_EQ(ListHelper::IndexOfDirection360(directions, kForward), -1);

    const LogCapture log;
    EXPECT_EQ(ListHelper::RandomChoice(std::vector<int>()), 0);
    EXPECT_TRUE(log.Contains("List is null or empty"));
}

TEST(Helpers, ADecalTakesTheFreeFaceMostTowardsTheCameraAndKeepsThePicturesShape) {
    const Vec3 slanted = Normalized(Vec3(1, 1, 1));
    EXPECT_EQ(ConvertFace2Byte(slanted), 5);
    EXPECT_EQ(ConvertFace2Byte(kBack), 5);
    for (std::uint8_t code = 0; code < 6; ++code) EXPECT_EQ(ConvertFace2Byte(ConvertFaceFrom(code)), code);
    EXPECT_EQ(ConvertFaceFrom(9), kBack);

    // Straight down at the top face, with the picture's top away from the camera's bottom edge.
    const Quat lookingDown = Euler(90, 0, 0);
    DecalInfo free;
    EXPECT_EQ(free.FindDecalDir(lookingDown)->z, 2);
    DecalInfo noTop;
    noTop.flags = DecalInfo::FreezeY;
    const Quat fromAbove = Euler(60, 30, 0);
    for (const Quat camera : {lookingDown, fromAbove}) {
        // Freezing an axis rules out both of its faces, here codes 2 and 3.
        const std::uint8_t face = noTop.FindDecalDir(camera)->z;
        EXPECT_TRUE(face != 2 && face != 3) << int(face);
    }
    DecalInfo none;
    none.flags = DecalInfo::FreezeX | DecalInfo::FreezeY | DecalInfo::FreezeZ;
    EXPECT_FALSE(none.FindDecalDir(lookingDown));

    // A box on the front face twice as wide as high and a square picture: it fills the height.
    DecalInfo wide;
    wide.bounds.assign(6, Bounds{Vec3(0), Vec3(2, 1, 0.5f)});
    const DecalProjection fit = *wide.Project({.z = 4, .y = 3}, 1);
    EXPECT_TRUE(Near(Vec3(fit.scale, 0), Vec3(0.5f, 0.5f, 0)));
    EXPECT_TRUE(Near(Vec3(fit.offset, 0), Vec3(0.5f, 0.5f, 0)));
}

}  // namespace
}  // namespace kv
