/*
 * Physics queries are checked against slow but simple geometry and against distances worked out by
 * hand. The fixture builds the same box either as a box collider or as a convex hull, and expects
 * both to answer alike. The reference projects the corners of two boxes on every axis that could
 * separate them, which gives both whether they overlap and by how much. The later tests place a
 * few shapes by hand to pin down what queries skip, how soon they see changes and what they
 * refuse.
 */
#include <algorithm>
#include <array>
#include <limits>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/physics/ConvexHull.h"
#include "platform/physics/Physics.h"
#include "support/Near.h"
#include "support/PhysicsRig.h"
#include "support/TestEngine.h"

namespace kv {
namespace {

using Colliders = std::vector<Collider*>;

// The three low bits of i pick the signs of x, y and z: i = 5 gives +x, -y, +z. A zero in half
// yields coinciding corners.
std::vector<Vec3> CornersOf(Vec3 center, Vec3 half, Quat rotation) {
    std::vector<Vec3> corners;
    corners.reserve(8);
    for (int i = 0; i < 8; ++i) {
        corners.push_back(center + rotation * (half * Vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1)));
    }
    return corners;
}

struct Box {
    Vec3 center, half;
    Quat rotation;
};

/// The widest gap between the corners' shadows on all fifteen axes; negative where the boxes overlap.
float ReferenceGap(const Box& a, const Box& b) {
    std::vector<Vec3> axes;
    for (const Vec3 i : {kRight, kUp, kForward}) {
        axes.insert(axes.end(), {a.rotation * i, b.rotation * i});
        // Three face axes of each box and nine crossed edges make fifteen. Parallel edges cross to
        // zero, which is no axis at all.
        for (const Vec3 j : {kRight, kUp, kForward}) axes.push_back(Normalized(Cross(a.rotation * i, b.rotation * j)));
    }
    float gap = std::numeric_limits<float>::lowest();
    for (const Vec3 axis : axes) {
        const auto along = [&](Vec3 corner) { return Dot(corner, axis); };
        const auto [lowA, highA] = std::ranges::minmax(CornersOf(kZero, a.half, a.rotation), {}, along);
        // Placing b relative to a keeps the numbers small, so the reference stays exact far from
        // the origin. The results are copies of corners, so the temporary vectors may go.
        const auto [lowB, highB] = std::ranges::minmax(CornersOf(b.center - a.center, b.half, b.rotation), {}, along);
        // With half sizes of 1 and centres 1.5 apart, a spans -1 to 1 and b 0.5 to 2.5, so the gap
        // is 0.5 - 1 = -0.5. A zero axis would give 0 and hide such an overlap, hence the check.
        if (axis != kZero) gap = std::max({gap, along(lowA - highB), along(lowB - highA)});
    }
    return gap;
}

class Queries : public testing::Test {
protected:
    Vec3 RandomVector(float min, float max) {
        return {random.Range(min, max), random.Range(min, max), random.Range(min, max)};
    }
    Box RandomBox(Vec3 around, float spread) {
        return {around + RandomVector(-spread, spread), RandomVector(0.2f, 2), Euler(RandomVector(0, 360))};
    }
    // MakeBox takes the full size, so the half size is doubled. The hull's corners stay around its
    // own origin, and the object's pose places them.
    static Collider& Make(const Box& box, bool asHull, SceneObject* parent = nullptr) {
        if (!asHull) return MakeBox(box.center, box.half * 2.0f, box.rotation, parent);
        SceneObject& object = SceneObject::Create("hull", parent);
        object.SetPose(box.center, box.rotation);
        return object.Add<ConvexCollider>(ConvexHull::Of(CornersOf(kZero, box.half, kNoRotation)));
    }
    // The probe reaches 0.1 to each side, so it also finds what lies just beside the point.
    static Colliders At(Vec3 point, LayerMask mask = kAllLayers) {
        return Physics::OverlapBox(point, Vec3(0.1f), kNoRotation, mask);
    }
    // The direction found is the one that moves a out of b, so the order of the arguments matters.
    static std::optional<Physics::Penetration> PenetrationOf(const Collider& a, const Collider& b) {
        return Physics::ComputePenetration(a, a.Object().Position(), a.Object().Rotation(), b, b.Object().Position(),
                                           b.Object().Rotation());
    }

    TestEngine engine;
    RandomStream random{7};
};

TEST_F(Queries, BoxOverlapsAgreeWithBruteForceBeforeAndAfterABulkMove) {
    SceneObject& parent = SceneObject::Create("parent");
    std::vector<std::pair<Box, Collider*>> solids;
    for (int i = 0; i < 150; ++i) {
        const Box box = RandomBox(kZero, 8);
        // All solids hang from one parent, so a single SetPosition below moves all 150 at once.
        solids.emplace_back(box, &Make(box, i % 3 == 0, &parent));
    }
    int overlaps = 0;
    for (const Vec3 offset : {kZero, Vec3(250, 40, 250)}) {
        parent.SetPosition(offset);
        for (int i = 0; i < 150; ++i) {
            const Box query = RandomBox(kZero, 8);
            // Only the physics query gets the offset. The reference compares the unmoved boxes,
            // since moving both sides alike leaves the gap unchanged.
            const Colliders found = Physics::OverlapBox(query.center + offset, query.half, query.rotation, kAllLayers);
            for (const auto& [box, collider] : solids) {
                const float gap = ReferenceGap(query, box);
                if (std::abs(gap) > 0.001f) {
                    // A count of 1 also rules out a collider that is reported twice.
                    ASSERT_EQ(std::ranges::count(found, collider), gap < 0 ? 1 : 0) << gap;
                }
            }
            overlaps += static_cast<int>(found.size());
        }
    }
    // Agreement would mean little if hardly anything overlapped.
    EXPECT_GT(overlaps, 300);
}

TEST_F(Queries, PenetrationIsTheShortestMoveThatSeparates) {
    for (int i = 0; i < 300; ++i) {
        Box a = RandomBox(kZero, 1.5f);
        const Box b = RandomBox(kZero, 1.5f);
        const float gap = ReferenceGap(a, b);
        // The remainders by 2 and 3 run through all four pairings of box and hull.
        const auto penetration = PenetrationOf(Make(a, i % 2 == 0), Make(b, i % 3 == 0));
        ASSERT_EQ(penetration.has_value(), gap < 0);
        if (!penetration) continue;
        // The widest gap of overlapping boxes is their shallowest overlap, so its negative is the
        // least depth that parts them.
        ASSERT_NEAR(penetration->depth, -gap, 1e-4f);
        a.center += penetration->direction * penetration->depth;
        ASSERT_NEAR(ReferenceGap(a, b), 0, 1e-4f);
    }
}

TEST_F(Queries, HundredthsOfOverlapAreToldApartFarFromTheOrigin) {
    for (const bool asHull : {false, true}) {
        for (const float depth : {0.015f, 0.025f}) {
            const Box lower{{250, 10, 250}, {2, 0.6f, 1}, Euler(0, 90, 0)};
            // Half heights of 0.6 touch at 1.2, so the boxes overlap by exactly depth. Sideways
            // they overlap by far more, which leaves up as the shortest way out.
            const Box upper{lower.center + kUp * (1.2f - depth), lower.half, Euler(0, 180, 0)};
            Collider& below = Make(lower, asHull);
            // Shrinking by 0.02 lifts the underside by as much: an overlap of 0.015 becomes a gap
            // of 0.005, while 0.025 still overlaps by 0.005. The upper collider is made only
            // afterwards, or the query would find it.
            EXPECT_EQ(Physics::CheckBox(upper.center, upper.half - 0.02f, upper.rotation, kAllLayers), depth > 0.02f);
            Collider& above = Make(upper, asHull);
            const auto penetration = PenetrationOf(above, below);
            ASSERT_TRUE(penetration);
            EXPECT_NEAR(penetration->depth, depth, 1e-4f);
            EXPECT_TRUE(Near(penetration->direction, kUp));
            below.Object().Destroy();
            above.Object().Destroy();
        }
    }
}

TEST_F(Queries, LongRaysHitExactlyWithTheFacesNormal) {
    for (int i = 0; i < 500; ++i) {
        const Box box = RandomBox(Vec3(200), 50);
        Collider& collider = Make(box, i % 4 == 0);
        const Vec3 normal = box.rotation * kUp;
        // Staying within 0.95 of the half size keeps the target off the edges, where another
        // face's normal could be the answer.
        const Vec3 spot = RandomVector(-0.95f, 0.95f);
        const Vec3 target = box.center + box.rotation * (box.half * Vec3(spot.x, 1, spot.z));
        // The tilt is at most about 0.87 long, less than the normal's 1, so the ray always starts
        // above the face it aims at.
        const Vec3 from = target + Normalized(normal + RandomVector(-0.5f, 0.5f)) * 200.0f;
        const auto hit = Physics::Raycast({from, Normalized(target - from)}, 400);
        ASSERT_TRUE(hit);
        ASSERT_TRUE(Near(hit->point, target, 0.001f));
        ASSERT_TRUE(Near(hit->normal, normal, 1e-5f));
        // Removed so that it cannot block the rays of later rounds.
        collider.Object().Destroy();
    }
}

TEST_F(Queries, CastsSkipTriggersTheHiddenLayerAndWhatTheyStartIn) {
    // The farther box is made first, so the hits come back near before far only if they are sorted
    // by distance.
    Collider& far = MakeBox({0, 0, 9}, kOne);
    Collider& near = MakeBox({0, 0, 7}, kOne);
    Collider& around = MakeBox(kZero, kOne);
    MakeBox({0, 0, 2}, kOne).isTrigger = true;
    Collider& hidden = MakeBox({0, 0, 4}, kOne);
    hidden.Object().layer = Physics::kHiddenLayer;

    const std::vector<RaycastHit> hits = Physics::RaycastAll(Ray(), 100);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, &near);
    EXPECT_EQ(hits[1].collider, &far);
    // The near box begins at 7 - 0.5 = 6.5, just beyond the end of this line.
    EXPECT_FALSE(Physics::Linecast(kZero, {0, 0, 6.4f}));
    EXPECT_FALSE(around.Raycast(Ray(), 100));
    // Asked directly, a collider on the hidden layer does answer: its face lies at 4 - 0.5 = 3.5.
    EXPECT_FLOAT_EQ(hidden.Raycast(Ray(), 100)->distance, 3.5f);
    EXPECT_TRUE(At({0, 0, 2}).empty());
}

// No simulation step runs between a change and the query after it, so each change has to reach the
// queries by itself.
TEST_F(Queries, EveryChangeIsSeenAtOnceWithOrWithoutABody) {
    for (const bool withBody : {false, true}) {
        SceneObject& parent = SceneObject::Create("parent");
        if (withBody) parent.Add<RigidBody>();
        BoxCollider& box = MakeBox(kZero, kOne, kNoRotation, &parent);
        const Colliders justIt{&box};
        EXPECT_EQ(At(kZero), justIt);
        parent.SetPosition({5, 0, 0});
        EXPECT_TRUE(At(kZero).empty());
        box.Object().layer = 8;
        // A mask holds one bit for each layer: 1 admits layer 0 only, 1 << 8 layer 8 only.
        EXPECT_TRUE(At({5, 0, 0}, 1).empty());
        EXPECT_EQ(At({5, 0, 0}, 1 << 8), justIt);
        box.SetSize({1, 6, 1});
        box.Object().SetLocalScale({1, 1, 10});
        // Size and scale together reach 3 up and 5 along z, so this point is inside only if both
        // have taken effect.
        EXPECT_EQ(At({5, 2.9f, 4.9f}), justIt);
        parent.SetActive(false);
        EXPECT_TRUE(At({5, 0, 0}).empty());
        parent.SetActive(true);
        EXPECT_EQ(At({5, 0, 0}), justIt);
        parent.Destroy();
        EXPECT_TRUE(At({5, 0, 0}).empty());
    }
}

TEST_F(Queries, SpheresAndCapsulesMeasureToTheTrueSurface) {
    MakeBox(kZero, Vec3(2));
    SceneObject& wedge = SceneObject::Create("wedge");
    wedge.SetPosition({10, 0, 0});
    const std::array<Vec3, 6> points{{{0, 0, -1}, {2, 0, -1}, {0, 2, -1}, {0, 0, 1}, {2, 0, 1}, {0, 2, 1}}};
    wedge.Add<ConvexCollider>(ConvexHull::Of(points));

    const float diagonal = std::sqrt(2.0f);
    // Each segment passes the nearest edge or slanted face at the square root of 2. The box's edge
    // at (1, 1) is that far from (2, 2) and from the line x + y = 4, and so is the wedge's slope x
    // + y = 2 from its own (2, 2).
    const std::array<std::pair<Vec3, Vec3>, 4> segments{
        {{{2, 2, 0}, {2, 2, 0}}, {{4, 0, 0}, {0, 4, 0}}, {{12, 2, 0}, {12, 2, 0}}, {{12, 2, -5}, {12, 2, 5}}}};
    for (const auto& [from, to] : segments) {
        EXPECT_FALSE(Physics::CheckCapsule(from, to, diagonal - 0.005f, kAllLayers));
        EXPECT_TRUE(Physics::CheckCapsule(from, to, diagonal + 0.005f, kAllLayers));
    }
    // This sphere lies wholly inside the wedge and touches no face, yet must count as overlapping.
    EXPECT_EQ(Physics::OverlapSphere({10.5f, 0.5f, 0}, 0.01f, kAllLayers).size(), 1u);
}

TEST_F(Queries, UnsoundShapesAreRefusedAndLogged) {
    const LogCapture log;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    BoxCollider& box = MakeBox(kZero, kOne);
    box.SetSize({nan, 1, 1});
    EXPECT_EQ(box.Size(), kOne);
    Collider& lost = MakeBox(kZero, kOne);
    lost.Object().SetPosition({nan, 0, 0});
    // Both boxes were made in the same place, so finding one shows that the lost one has left the
    // queries.
    EXPECT_EQ(At(kZero), Colliders{&box});
    EXPECT_TRUE(log.Contains("no finite pose"));
    EXPECT_TRUE(At({nan, 0, 0}).empty());
    // Corners in one plane, or all in one point, enclose no volume and give no hull.
    EXPECT_FALSE(ConvexHull::Of(CornersOf(kZero, {1, 0, 1}, kNoRotation)));
    EXPECT_FALSE(ConvexHull::Of(CornersOf(kZero, kZero, kNoRotation)));
}

}  // namespace
}  // namespace kv
