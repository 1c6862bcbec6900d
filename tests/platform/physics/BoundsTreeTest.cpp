/*
 * Random batches of adds, moves and removals go to a BoundsTree and, alike, to a plain map of
 * boxes. After each batch, random box and ray queries are put to the tree, and its answers are
 * compared with a test of each box in the map. Results closer to the limit than kMargin are left
 * unjudged. The tree and map live through all rounds of a run, so a wrong change can surface
 * rounds later.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "platform/core/Random.h"
#include "platform/physics/BoundsTree.h"

namespace kv {
namespace {

/// Well beyond the tree's padding, so that the reference may ignore it.
constexpr float kMargin = 0.005f;

class TreeRun {
public:
    /// Its boxes lie around `far`.
    TreeRun(std::uint64_t seed, Vec3 far) : far(far), random(seed) {}

    /// Adds, moves or removes boxes, in batches of every size.
    void Change() {
        std::vector<BoundsTree::Change> changes;
        const int count = random.Range(0, 3) == 0 ? random.Range(65, 200) : random.Range(1, 20);
        std::set<int> chosen;
        for (int i = 0; i < count; ++i) {
            const int id = random.Range(0, kIds);
            // An id enters a batch at most once, so the batch may end up smaller than count and
            // its order does not matter.
            if (chosen.insert(id).second) changes.push_back({id, RandomBounds()});
        }
        tree.Apply(changes);
        for (const BoundsTree::Change& change : changes) boxes[change.id] = change.bounds;
        for (int i = random.Range(0, 12); i > 0; --i) {
            // Ids from kIds on are never added, so some removals name a box that is not there and
            // must change nothing, as with the map.
            const int id = random.Range(0, kIds + 10);
            tree.Remove(id);
            boxes.erase(id);
        }
    }

    void FindBoxes() {
        for (int i = 0; i < 40; ++i) {
            const Bounds query = RandomBounds();
            const std::set<int> found = Found(tree.Find(query));
            for (const auto& [id, box] : boxes) {
                // On each axis this is the free space between the boxes: centres 5 apart with
                // extents 2 and 1 leave 2. One positive axis is enough to part them, so the
                // largest counts.
                const Vec3 apart = glm::abs(box.center - query.center) - box.extents - query.extents;
                const float gap = std::max({apart.x, apart.y, apart.z});
                if (gap <= 0 || gap > kMargin) {
                    ASSERT_EQ(found.contains(id), gap <= 0) << "box " << id << ", " << gap << " away";
                }
            }
        }
    }

    void FindRays() {
        for (int i = 0; i < 10; ++i) {
            const Vec3 origin = RandomBounds().center;
            const Vec3 direction =
                Normalized(Vec3(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)));
            const Ray ray{origin, i % 5 == 0 ? kUp : direction};
            const float length = random.Range(5.0f, 80.0f);
            const std::set<int> found = Found(tree.Find(ray, length));
            for (const auto& [id, box] : boxes) {
                // A ray must be found if it enters the box shrunk by the margin, and must not be
                // if it stays more than the margin away. Grazing rays fall between.
                const bool passes = Reach(ray, length, {box.center, box.extents - kMargin}) == 0;
                if (passes || Reach(ray, length, box) > kMargin) {
                    ASSERT_EQ(found.contains(id), passes) << "box " << id;
                }
            }
        }
    }

private:
    // Few enough that later batches often hit ids already present, which makes them moves.
    static constexpr int kIds = 400;

    Bounds RandomBounds() {
        const Vec3 center(random.Range(-30.0f, 30.0f), random.Range(-5.0f, 5.0f), random.Range(-30.0f, 30.0f));
        const Vec3 extents(random.Range(0.1f, 3.0f), random.Range(0.1f, 1.0f), random.Range(0.1f, 3.0f));
        return {center + far, extents};
    }

    static std::set<int> Found(const std::vector<int>& ids) {
        std::set<int> found(ids.begin(), ids.end());
        EXPECT_EQ(found.size(), ids.size()) << "an id found twice";
        return found;
    }

    /// How near the segment comes to the box: its distance from the box is convex along it.
    static float Reach(const Ray& ray, float length, const Bounds& box) {
        const float along = Clamp(Dot(box.center - ray.origin, ray.direction), 0, length);
        // Distance to the centre less the half diagonal never exceeds the true distance, so a
        // large value settles the matter without the search.
        const float roughly = Length(ray.At(along) - box.center) - Length(box.extents);
        if (roughly > kMargin) return roughly;
        const auto away = [&](float t) { return Length(ray.At(t) - box.ClosestPoint(ray.At(t))); };
        float low = 0;
        float high = length;
        // Each step keeps two thirds of the span, so 40 steps leave about a ten-millionth of it.
        for (int i = 0; i < 40; ++i) {
            const float a = low + (high - low) / 3;
            const float b = high - (high - low) / 3;
            if (away(a) < away(b)) {
                high = b;
            } else {
                low = a;
            }
        }
        return std::min({away(low), away(0), away(length)});
    }

    Vec3 far;
    RandomStream random;
    BoundsTree tree;
    std::map<int, Bounds> boxes;
};

TEST(BoundsTree, FindsWhatBruteForceFindsThroughAddsMovesAndRemovals) {
    for (const Vec3 far : {kZero, Vec3(250, 20, -250)}) {
        TreeRun run(far.x == 0 ? 5 : 6, far);
        // A failed ASSERT only leaves the helper it stands in, so the loop itself has to stop on
        // failure.
        for (int round = 0; round < 80 && !HasFailure(); ++round) {
            run.Change();
            run.FindBoxes();
            run.FindRays();
        }
    }
}

}  // namespace
}  // namespace kv
