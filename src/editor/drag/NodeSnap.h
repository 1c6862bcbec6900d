#pragma once

#include <optional>

#include "editor/drag/DragData.h"

namespace kv {

class FaceObject;
class NodePreDefine;
struct RaycastResult;

/// Puts a node of the dragged brick (A) on the node under the pointer (B), turning the brick if it must. The snap is
/// laid over the drag's own position: it lasts until it is undone before the next move.
class NodeSnap {
public:
    struct Result {
        bool snapped = false;
        bool byModel = false;        ///< By a node of another brick of its model, which then needs no settling.
        FaceObject* seat = nullptr;  ///< The face of B, when the brick fits it as it was held.
    };

    /// The node under the pointer that a lone dragged brick would go onto, if there is one.
    [[nodiscard]] static const NodePreDefine* FindTarget(const DragData& drag, const Ray& ray,
                                                         const RaycastResult& hit);
    /// The face to slide on in place of `support` when the pointer has moved onto a higher or a lower level, so that
    /// the brick goes there under the pointer rather than where the ray meets the old level. Null when there is none.
    [[nodiscard]] static FaceObject* StepOnto(const NodePreDefine& target, const FaceObject& support);

    /// Puts a node of the selected brick on `target`. `support` is the face that the brick slides on, if any. Without
    /// one, any of its nodes is better than none.
    Result CheckSnapCtrl(const DragData& drag, const NodePreDefine& target, const FaceObject* support);
    void Undo(const DragData& drag);

private:
    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    bool TrySnap(const DragData& drag, const NodePreDefine& a, const NodePreDefine& b);

    std::optional<Pose> before;  ///< Of the selected brick, or of its model.
};

}  // namespace kv
