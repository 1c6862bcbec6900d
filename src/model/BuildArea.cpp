/*
 * Keeps one box for the whole process and shortens moves against it; the box has default corners
 * until Set replaces both at once.
 */
#include "model/BuildArea.h"

#include "platform/core/ProcessState.h"

namespace kv::BuildArea {
namespace {

struct Corners {
    Vec3 min{4, 0, 4};
    Vec3 max{120, 40, 120};
};
ProcessState<Corners> area;

float LimitAlong(int axis, const Bounds& box, float move) {
    // A move too far is cut to the distance left: with a maximum of 120, a box that ends at 118
    // and a move of 5 give 2. A box already outside is pushed back, even by a move of 0.
    if (box.Min()[axis] + move < area->min[axis]) return area->min[axis] - box.Min()[axis];
    if (box.Max()[axis] + move > area->max[axis]) return area->max[axis] - box.Max()[axis];
    return move;
}

}  // namespace

Vec3 MinPosition() {
    return area->min;
}

Vec3 MaxPosition() {
    return area->max;
}

void Set(Vec3 minPosition, Vec3 maxPosition) {
    *area = {minPosition, maxPosition};
}

Vec3 MaxBoxCheck(const Bounds& box, Vec3 move) {
    return {LimitAlong(0, box, move.x), move.y, LimitAlong(2, box, move.z)};
}

}  // namespace kv::BuildArea
