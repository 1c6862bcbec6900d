/*
 * Builds a brick's faces from authored data and finds them by number or direction. One list owns
 * the faces and the other holds plain pointers to them in the same order, so Read must grow both
 * together.
 */
#include "model/FaceListPreDefine.h"

#include <algorithm>

#include "platform/storage/DataNode.h"

namespace kv {

void FaceListPreDefine::Read(PieceObject& brick, const DataNode& authored) {
    constexpr std::size_t kMaxFaces = 256;
    if (!authored.IsArray() || authored.Size() > kMaxFaces) authored.Fail("expected a list of at most 256 faces");
    for (std::size_t i = 0; i < authored.Size(); ++i) {
        // Count() is read before the push, so a face's number is its index in `faces`.
        faces.push_back(owned.emplace_back(std::make_unique<FaceObject>(brick, Count(), authored.Item(i))).get());
    }
}

void FaceListPreDefine::Retire() {
    for (FaceObject* face : faces) face->Retire();
}

NodePreDefine* FaceListPreDefine::FindNode(int faceNumber, int nodeIndex) const {
    return faceNumber >= 0 && faceNumber < Count() ? faces[faceNumber]->NodeAt(nodeIndex) : nullptr;
}

FaceObject* FaceListPreDefine::FindFace(Vec3 worldNormal, float minDot) const {
    const auto found = std::ranges::find_if(
        faces, [&](const FaceObject* face) { return Dot(face->worldDirection(), worldNormal) > minDot; });
    return found == faces.end() ? nullptr : *found;
}

}  // namespace kv
