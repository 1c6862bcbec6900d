#pragma once

#include <vector>

#include "model/Bricks.h"
#include "platform/math/Vector.h"

namespace kv {

class FaceObject;

/// A face of one brick and the face of another that points against it.
struct PairFaceAB {
    FaceObject* A;
    FaceObject* B;

    /// In the order of a's faces.
    [[nodiscard]] static std::vector<PairFaceAB> FindPairFaces(const PieceObject& a, const PieceObject& b);
};

/// A face of one brick and every face of some others that lies flat against it.
struct PairFacePreDefine {
    FaceObject* First;
    std::vector<FaceObject*> Seconds;

    /// One for each face of `a`, in order. `excludeY` leaves out those that point straight up or down.
    [[nodiscard]] static std::vector<PairFacePreDefine> FindPairFaces(const PieceObject& a, const Bricks& others,
                                                                      bool excludeY = false);
};

/// The faces of side A that share a direction, with the faces of side B that point against it.
struct PairFaceList {
    Vec3 direction = kZero;  ///< Of A's faces.
    std::vector<FaceObject*> ListA;
    std::vector<FaceObject*> ListB;

    /// In order of first appearance, but that the group pointing up trades places with the last.
    [[nodiscard]] static std::vector<PairFaceList> FindPairFaces(const Bricks& sideA, const Bricks& sideB);
    /// The two faces have nodes at the same depth.
    [[nodiscard]] static bool CheckPosition(const FaceObject& a, const FaceObject& b);
};

}  // namespace kv
