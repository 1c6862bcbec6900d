#pragma once

#include <optional>

#include "editor/drag/DragData.h"

namespace kv {

class NodePreDefine;
struct RaycastResult;

/// Puts a node of the dragged brick (A) on the node under the pointer (B), turning the brick if it must. The snap is
/// laid over the drag's own position: it lasts until it is undone before the next move.
class NodeSnap {
public:
    enum class Result {
        None,
        Brick,  ///< On a node of the selected brick.
        Model,  ///< On a node of another brick of its model, which then needs no settling.
    };

    /// With `isFloating`, nothing else holds the brick: any of its nodes is then better than none.
    Result CheckSnapCtrl(const DragData& drag, const Ray& ray, const RaycastResult& hit, bool isFloating);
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
