#pragma once

#include <memory>
#include <vector>

#include "model/FaceObject.h"
#include "model/MathHelper.h"

namespace kv {

/// A brick's faces in authored order, which saved files rely on. `for (FaceObject* face : brick.Faces())`.
class FaceListPreDefine {
public:
    /// Throws DataError.
    void Read(PieceObject& brick, const DataNode& authored);
    /// From now on handles to the faces and their nodes read as missing.
    void Retire();

    [[nodiscard]] auto begin() const { return faces.begin(); }
    [[nodiscard]] auto end() const { return faces.end(); }
    [[nodiscard]] int Count() const { return static_cast<int>(faces.size()); }
    [[nodiscard]] FaceObject& operator[](int number) const { return *faces[number]; }
    /// For numbers from a file: null when the brick has no such node.
    [[nodiscard]] NodePreDefine* FindNode(int faceNumber, int nodeIndex) const;

    /// The first face whose normal's dot product with `worldNormal` exceeds `minDot`; null when there is none.
    [[nodiscard]] FaceObject* FindFace(Vec3 worldNormal, float minDot = FloatHelper::kDot360) const;

private:
    std::vector<FaceObject*> faces;
    std::vector<std::unique_ptr<FaceObject>> owned;
};

}  // namespace kv
