/*
 * Times overlap queries, moving many colliders through their parent, and single simulation steps,
 * with no rendering involved. Queries and moves share the same stacks of bricks, and each query
 * asserts that it found something, so a fast but wrong answer cannot pass. The costs among many
 * colliders are also set against those among few, to show how the search grows.
 */
#include "Bench.h"
#include "platform/core/Assert.h"
#include "platform/core/Random.h"
#include "platform/physics/Physics.h"
#include "support/PhysicsRig.h"
#include "support/TestEngine.h"

namespace kv::bench {
namespace {

constexpr Vec3 kBrick{4, 1.45f, 2};

/// A block of bricks, `side` by `side` and as high as `count` needs.
std::vector<Vec3> StackBricks(int count, int side, Vec3 corner, SceneObject* parent = nullptr) {
    std::vector<Vec3> places;
    places.reserve(count);
    for (int i = 0; i < count; ++i) {
        const int layer = i / (side * side);
        // With a side of 5, brick 37 is in layer 1, column 2 and row 2, so it lies 8, 1.2 and 4
        // from the corner. Layers are 1.2 apart and bricks 1.45 high, so neighbouring layers
        // overlap a little.
        places.push_back(corner + Vec3(i % side * 4, static_cast<float>(layer) * 1.2f, i / side % side * 2));
        MakeBox(places.back(), kBrick, kNoRotation, parent);
    }
    return places;
}

void FindBrickAt(Vec3 place) {
    // The box is 0.02 smaller on each side, so that it does not reach the bricks that touch this
    // one in the same layer.
    KV_ASSERT(!Physics::OverlapBox(place, kBrick / 2.0f - 0.02f, kNoRotation, kAllLayers).empty());
}

double QueryMicroseconds(int count, int side) {
    constexpr int kQueries = 1000;
    const TestEngine engine;
    const std::vector<Vec3> places = StackBricks(count, side, kZero);
    RandomStream random;
    const auto queries = [&] {
        for (int i = 0; i < kQueries; ++i) FindBrickAt(places[random.Range(0, count)]);
    };
    // The median covers 1,000 queries: 4 ms for the batch comes out as 4 µs a query.
    return MedianMilliseconds(50, queries, 0.2) * 1000 / kQueries;
}

void MeasureQueries() {
    const double few = QueryMicroseconds(100, 5);
    const double many = QueryMicroseconds(10000, 50);
    ReportAtMost("overlap query among 10,000 colliders", many, "µs", 5);
    ReportAtMost("the same against 100 colliders", many / few, "times", 3);
}

void MeasureBulkMove() {
    const TestEngine engine;
    // These 8,000 bricks stay still in four layers, the top one at -6.4, well below the block that
    // moves.
    StackBricks(8000, 50, {0, -10, 0});
    SceneObject& parent = SceneObject::Create("parent");
    StackBricks(2000, 20, kZero, &parent);
    const auto move = [&] {
        parent.Move({0.5f, 0, 0.25f});
        // The query is timed with the move, so that any work the move puts off is paid for here.
        // The first brick was placed at the parent's position, so finding it there shows that the
        // colliders followed.
        FindBrickAt(parent.Position());
    };
    ReportAtMost("move 2,000 colliders and query", MedianMilliseconds(100, move), "ms", 2);
}

void MeasureStep() {
    const TestEngine engine;
    MakeFloor(40, 50, 4);
    for (int i = 0; i < 4; ++i) {
        RigCar car({i * 12 - 30, 0, 60 + i * 10}, 600);
        for (int part = 2; part < 40; ++part) {
            // The divisions drop the remainder: parts 2 to 27 sit at height 1 and parts 28 to 39
            // at height 2. Part 30 comes to 0.5, 2, -3.
            const Vec3 place(part % 4 - 1.5f, 1 + part / 28, part / 4 % 7 - 3);
            MakeBox(car.object.TransformPoint(place), kOne, kNoRotation, &car.object);
        }
        car.body.SetDrag(0.5f);
        car.Drive(8, 0, 20);
    }
    const auto step = [] {
        Physics::BeginStep();
        Physics::Simulate();
    };
    ReportAtMost("a step with four cars of 40 colliders", MedianMilliseconds(2000, step), "ms", 0.1);
}

const Measurement queries("physics", MeasureQueries);
const Measurement bulkMove("physics", MeasureBulkMove);
const Measurement step("physics", MeasureStep);

}  // namespace
}  // namespace kv::bench
