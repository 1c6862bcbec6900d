/*
 * Records moves and turns of the selection as actions that open before the gesture and take their
 * final poses when flushed. Push notes the old poses, the caller then moves the bricks, and
 * Flushed reads where they ended up. In a replay the final poses come from the record instead, and
 * Forwards finds the bricks from the selection.
 */
#include "history/actions/PositionAction.h"

#include <algorithm>

#include "history/Plausible.h"
#include "history/actions/Edits.h"
#include "history/actions/SpawnPiece.h"
#include "model/ByteConvert.h"
#include "model/GameManager.h"
#include "model/PieceObject.h"
#include "model/SceneType.h"
#include "model/Sound.h"

namespace kv::Replay {
namespace {

/// The riders go by id, since the order in which physics finds them is not the same in a replay.
Bricks GroupOf(PieceObject& selected) {
    QList<PieceObject> found({&selected.First()});
    if (CurrentSceneType() != SceneType::IsUpgrade && !selected.OverlapBox2_Parent()) selected.GetTopGrounded(found);
    Bricks group = found.ToArray();
    // The selection's First() stays in front and only the riders are sorted: 9, 7, 4 becomes 9, 4,
    // 7. Poses are matched to bricks by place in this list, so the order must come out the same
    // each time.
    std::ranges::sort(group.begin() + 1, group.end(), {}, &PieceObject::IndexUnique);
    return group;
}

}  // namespace

Bricks PositionAction::Push() {
    ActionHistory& history = Edits::Begin();
    PieceObject* selected = GameManager::SelectedPiece();
    if (selected == nullptr) return {};
    // A spawn records only its own brick, so for as long as it is open that brick carries nothing.
    if (auto* spawn = history.OpenTop<SpawnPiece>()) {
        // The drag is noted in the open spawn and no second action is pushed.
        spawn->NoteDrag();
        return {&selected->First()};
    }

    Bricks group = GroupOf(*selected);
    auto action = std::make_unique<PositionAction>();
    action->group = ToHandles(group);
    action->before = action->CurrentPoses();
    history.Push(std::move(action));
    return group;
}

bool PositionAction::Cancel() {
    ActionHistory& history = Edits::Begin();
    auto* spawn = history.OpenTop<SpawnPiece>();
    // RevertDrag returning false means there was no earlier place to go back to, so the spawn
    // itself is cancelled and the caller gets false.
    const bool fromPalette = spawn != nullptr && !spawn->RevertDrag();
    if (fromPalette || history.OpenTop<PositionAction>() != nullptr) history.CancelTop();
    return !fromPalette;
}

bool PositionAction::Flushed() {
    after = CurrentPoses();
    return true;
}

bool PositionAction::Forwards() {
    // An empty group means the action came from a record. One that has run before keeps its own
    // bricks.
    if (group.empty()) {
        PieceObject* selected = GameManager::SelectedPiece();
        if (selected == nullptr || selected->isGroundLocked()) return false;
        const Bricks found = GroupOf(*selected);
        // Each brick found needs one position and one rotation: three bricks with two recorded
        // positions are refused.
        if (found.size() != after.positions.size() || found.size() != after.rotations.size()) return false;
        if (!IsPlausible(after.positions) || !IsPlausible(after.rotations)) return false;
        group = ToHandles(found);
    }
    // Read again on each run, so an undo returns to the poses that held just before it.
    before = CurrentPoses();
    Apply(after);
    return true;
}

void PositionAction::Backwards() {
    Apply(before);
}

PositionAction::Poses PositionAction::CurrentPoses() const {
    Poses poses;
    for (const PieceObject* brick : group) {
        // Rotors are stopped before the pose is read, so that it does not change afterwards.
        Edits::StopRotors(brick);
        // A brick that is gone gets a filler pose, which keeps the later entries lined up with
        // `group`. Apply skips it.
        poses.positions.push_back(brick != nullptr ? brick->position() : kZero);
        poses.rotations.push_back(brick != nullptr ? brick->rotation() : kNoRotation);
    }
    return poses;
}

void PositionAction::Apply(const Poses& poses) const {
    for (std::size_t i = 0; i < group.size(); ++i) {
        Edits::StopRotors(group[i]);
        if (group[i]) Edits::Place(*group[i], poses.positions[i], poses.rotations[i]);
    }
}

std::optional<Bounds> PositionAction::GetBounds() {
    if (after.positions.empty()) return std::nullopt;
    // Starts with a box of size kOne, so that a single position still gives some extent. The
    // others only stretch it to their positions, not to the bricks' full size.
    Bounds bounds = Bounds::FromSize(after.positions.front(), kOne);
    for (const Vec3 position : after.positions) bounds.Encapsulate(position);
    return bounds;
}

void PositionAction::WriteBody(ByteWriter& writer) const {
    writer(after.positions, after.rotations);
}

void PositionAction::ReadBody(ByteReader& reader) {
    reader(after.positions, after.rotations);
}

void RotateAction::Push() {
    ActionHistory& history = Edits::Begin();
    // Begin here is the action's own: it notes the old pose, and refuses when nothing is selected
    // or the brick is ground-locked.
    if (auto action = std::make_unique<RotateAction>(); action->Begin()) history.Push(std::move(action));
}

// Has to be called during the turn, or Flushed drops the action. False means no turn is open.
bool RotateAction::MarkChanged() {
    auto* open = Edits::Begin().OpenTop<RotateAction>();
    if (open != nullptr) open->hasChanged = true;
    return open != nullptr;
}

bool RotateAction::Begin() {
    brick = GameManager::SelectedPiece();
    if (!brick || brick->isGroundLocked()) return false;
    Edits::StopRotors(brick);
    oldPos = brick->position();
    oldQuat = brick->rotation();
    return true;
}

bool RotateAction::Flushed() {
    if (!hasChanged || !brick) return false;
    newPos = brick->position();
    newQuat = brick->rotation();
    return true;
}

bool RotateAction::Forwards() {
    // The recorded pose is checked before Begin, which already stops rotors and overwrites the old
    // pose.
    if (!IsPlausible(newPos) || !IsPlausible(newQuat) || !Begin()) return false;
    Sound::Play(AudioName::rotate);
    Edits::Place(*brick, newPos, newQuat);
    return true;
}

void RotateAction::Backwards() {
    // Uses the brick noted by Begin rather than the current selection, and does nothing if it is
    // gone.
    if (!brick) return;
    Edits::StopRotors(brick);
    Sound::Play(AudioName::rotate);
    Edits::Place(*brick, oldPos, oldQuat);
}

void RotateAction::WriteBody(ByteWriter& writer) const {
    writer(newPos, newQuat);
}

void RotateAction::ReadBody(ByteReader& reader) {
    reader(newPos, newQuat);
}

}  // namespace kv::Replay
