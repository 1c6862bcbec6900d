/*
 * Sorts the faces of some bricks that are not fully connected into groups of one world direction,
 * for lookup by direction. The groups hold bare pointers, so Build must run again before a lookup
 * once a brick is gone.
 */
#include "model/DragOrder.h"

#include "model/ListHelper.h"
#include "model/PieceObject.h"

namespace kv {

void DragOrder::Build(const Bricks& bricks) {
    groups.clear();
    std::vector<Vec3> directions;
    for (const PieceObject* brick : bricks) {
        for (FaceObject* face : brick->Faces()) {
            if (face->IsFullConnected()) continue;
            const Vec3 direction = face->worldDirection();
            // A face joins the first known direction that matches; places in directions and groups
            // stay equal.
            if (const int known = ListHelper::IndexOfDirection360(directions, direction); known >= 0) {
                groups[known].push_back(face);
            } else {
                directions.push_back(direction);
                groups.push_back({face});
            }
        }
    }
}

const std::vector<FaceObject*>& DragOrder::GetFaceByDirection(Vec3 direction) const {
    // Static, so that the returned reference outlives the call.
    static const std::vector<FaceObject*> kNone;
    for (const std::vector<FaceObject*>& group : groups) {
        // The first face speaks for its group, and Build never makes an empty one.
        if (FloatHelper::Dot180(Dot(group.front()->worldDirection(), direction))) return group;
    }
    return kNone;
}

}  // namespace kv
