#include "editor/drag/DragController.h"

#include "editor/IPalette.h"
#include "editor/MyPhysicsRaycaster.h"
#include "editor/Pointing.h"
#include "editor/drag/FaceSnap.h"
#include "editor/drag/NodeSnap.h"
#include "editor/drag/Settling.h"
#include "history/SaveLoadGame.h"
#include "history/actions/DeleteAction.h"
#include "history/actions/PositionAction.h"
#include "model/GameManager.h"
#include "model/IShadowMap.h"
#include "model/PieceObject.h"
#include "platform/core/ProcessState.h"

namespace kv::DragController {
namespace {

constexpr float kGrabDepth = 0.1f;

struct RunningDrag {
    DragData data;
    FaceSnap faceSnap;
    NodeSnap nodeSnap;
    bool success = false;  ///< The last move found a place.
    bool needsSettling = true;
};
ProcessState<std::optional<RunningDrag>> running;

/// Just inside the surface where the brick was pressed; its origin when it came from the palette.
Vec3 GrabPoint(const PointerEvent& event, const PieceObject& brick) {
    const SceneObject* pressed = event.pressRaycast.object;
    if (!pressed || !pressed->IsUnder(brick.Object())) return kZero;
    const Vec3 point = brick.Object().InverseTransformPoint(event.pressRaycast.worldPosition);
    return point - Normalized(point) * kGrabDepth;
}

/// Null when there is no drag, or when its bricks have since been deselected or destroyed, which ends it.
RunningDrag* Current() {
    std::optional<RunningDrag>& drag = *running;
    if (drag && (!drag->data.IsWhole() || &drag->data.Selected() != GameManager::SelectedPiece())) {
        drag->data.SetLayer(Layer::Brick);
        drag.reset();
    }
    return drag ? &*drag : nullptr;
}

bool MoveFreely(RunningDrag& drag, const Ray& ray) {
    drag.faceSnap.SetSnapFaceBNull();
    const auto [isFree, lastOverlap] = drag.data.MoveAlongRay(ray);
    return (lastOverlap && drag.faceSnap.FindSnapFaceByCollider(drag.data, ray, *lastOverlap)) || isFree;
}

/// Once the pointer is on a higher or a lower level than the face that the brick slides on, it slides on that level.
void StepOnto(RunningDrag& drag, const NodePreDefine& target) {
    const FaceObject* level = drag.faceSnap.SnapFaceB();
    if (FaceObject* step = level ? NodeSnap::StepOnto(target, *level) : nullptr) drag.faceSnap.SetSnapFaceB(*step);
}

void Process(RunningDrag& drag) {
    const Ray ray = MyPhysicsRaycaster::LastRay();
    drag.nodeSnap.Undo(drag.data);
    const RaycastResult* hit = GetFirstHitB();
    const NodePreDefine* target = hit ? NodeSnap::FindTarget(drag.data, ray, *hit) : nullptr;
    if (target) StepOnto(drag, *target);
    const bool slid = drag.faceSnap.MoveBySnapFaceB(drag.data, ray);
    const FaceObject* support = slid ? drag.faceSnap.SnapFaceB() : nullptr;
    const bool placed = slid || MoveFreely(drag, ray);

    const auto snap = target ? drag.nodeSnap.CheckSnapCtrl(drag.data, *target, support) : NodeSnap::Result();
    // Sliding on from where it is shown keeps the same spot of the brick under the pointer.
    if (snap.seat) drag.faceSnap.SetSnapFaceB(*snap.seat);
    drag.success = placed || snap.snapped;
    drag.needsSettling = !snap.byModel;
}

/// On a user model slot the brick is stored; anywhere else on the palette the group is deleted.
void DropOnPalette(const DragData& drag) {
    Bricks doomed = drag.Members();
    doomed.front() = &drag.Selected();
    if (const IPalette::ModelSlot store = Published<IPalette>::Get()->HoveredModelSlot()) {
        if (drag.ResetToBegin(AudioName::switch_6)) store(drag.Selected());
        return;
    }
    if (drag.ResetToBegin(AudioName::fail_3)) Replay::DeleteAction::Push(doomed);
    SaveLoadGame::SetDirty();
}

void DropInScene(const RunningDrag& drag) {
    if (!drag.success) {
        drag.data.ResetToBegin(AudioName::fail_3);
        return;
    }
    if (drag.needsSettling) {
        drag.data.Selected().StartRoutine(CheckGrounded(drag.data));
    } else {
        drag.data.SetLayer(Layer::Brick);
    }
    SaveLoadGame::SetDirty();
}

}  // namespace

void BeginDrag(const PointerEvent& event, PieceObject& brick) {
    const Bricks group = Replay::PositionAction::Push();
    Shadows::RemoveGroup(group);
    running->emplace(RunningDrag{DragData(brick, group, GrabPoint(event, brick))}).data.SetLayer(Layer::Dragged);
}

void Drag() {
    RunningDrag* drag = Current();
    if (!drag) return;
    const int layer = Pointing::IsOverPalette() ? Layer::OverPalette : Layer::Dragged;
    if (drag->data.Selected().layer() != layer) drag->data.SetLayer(layer);
    if (layer == Layer::Dragged) Process(*drag);
}

void EndDrag() {
    if (!Current()) return;
    const RunningDrag drag = *std::exchange(*running, std::nullopt);
    drag.data.Selected().layer() == Layer::OverPalette ? DropOnPalette(drag.data) : DropInScene(drag);
}

const RaycastResult* GetFirstHitB() {
    for (const RaycastResult& hit : Pointing::Hits()) {
        if (hit.object && hit.object->IsOn(Mask::Resting) && hit.object->GetAbove<PieceObject>()) return &hit;
    }
    return nullptr;
}

}  // namespace kv::DragController
