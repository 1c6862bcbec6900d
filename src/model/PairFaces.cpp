/*
 * Matches faces that point against each other: brick to brick, one brick to many, and side to side
 * grouped by direction. Only the one-to-many search also compares depth, through CheckPosition.
 * The results hold plain pointers, so they are of use only while the bricks live.
 */
#include "model/PairFaces.h"

#include <algorithm>

#include "model/PieceObject.h"

namespace kv {
namespace {

constexpr float kTolerance = 0.01f;
// A squared distance: unit vectors up to about 0.032 apart, nearly 2 degrees, count as one
// direction.
constexpr float kSqrSameDirection = 0.001f;

auto FindGroup(std::vector<PairFaceList>& groups, Vec3 direction) {
    return std::ranges::find_if(groups, [&](const PairFaceList& group) {
        return MathHelper::Approximately(group.direction, direction, kSqrSameDirection);
    });
}

PairFaceList& GroupFor(std::vector<PairFaceList>& groups, Vec3 direction) {
    const auto found = FindGroup(groups, direction);
    // Adding a group can move the others, so the reference holds only until the next call.
    return found != groups.end() ? *found : groups.emplace_back(PairFaceList{direction});
}

}  // namespace

std::vector<PairFaceAB> PairFaceAB::FindPairFaces(const PieceObject& a, const PieceObject& b) {
    std::vector<PairFaceAB> pairs;
    for (FaceObject* face : a.Faces()) {
        if (FaceObject* facing = b.Faces().FindFace(-face->worldDirection())) pairs.push_back({face, facing});
    }
    return pairs;
}

std::vector<PairFacePreDefine> PairFacePreDefine::FindPairFaces(const PieceObject& a, const Bricks& others,
                                                                bool excludeY) {
    std::vector<PairFacePreDefine> pairings;
    for (FaceObject* face : a.Faces()) {
        const Vec3 normal = face->worldDirection();
        // Squaring y covers up and down with one test.
        if (excludeY && MathHelper::Approximately(normal.y * normal.y, 1, kTolerance)) continue;
        // Added before the search, so a face with nothing against it keeps an empty Seconds.
        PairFacePreDefine& pairing = pairings.emplace_back(PairFacePreDefine{face});
        for (const PieceObject* other : others) {
            for (FaceObject* facing : other->Faces()) {
                const bool opposed = MathHelper::Approximately(Dot(normal, facing->worldDirection()), -1, kTolerance);
                if (opposed && PairFaceList::CheckPosition(*face, *facing)) pairing.Seconds.push_back(facing);
            }
        }
    }
    return pairings;
}

std::vector<PairFaceList> PairFaceList::FindPairFaces(const Bricks& sideA, const Bricks& sideB) {
    std::vector<PairFaceList> groups;
    for (const PieceObject* brick : sideA) {
        for (FaceObject* face : brick->Faces()) GroupFor(groups, face->worldDirection()).ListA.push_back(face);
    }
    for (const PieceObject* brick : sideB) {
        // Negated, so a face of B that points down lands in the group for up. If there is no such
        // group yet, one starts with an empty ListA.
        for (FaceObject* face : brick->Faces()) GroupFor(groups, -face->worldDirection()).ListB.push_back(face);
    }
    if (const auto up = FindGroup(groups, kUp); up != groups.end() && &*up != &groups.back()) {
        std::swap(*up, groups.back());
    }
    return groups;
}

bool PairFaceList::CheckPosition(const FaceObject& a, const FaceObject& b) {
    const std::vector<Vec3> own = a.GetLocalZ();
    return std::ranges::any_of(b.GetLocalZ(), [&](Vec3 sample) {
        // Only the depth along a's z axis is kept, so a sideways offset between the faces does not
        // matter here.
        const float depth = a.InverseTransformPoint(b.TransformPoint(sample)).z;
        return std::ranges::any_of(own,
                                   [&](Vec3 mine) { return MathHelper::Approximately(mine.z, depth, kTolerance); });
    });
}

}  // namespace kv
