#pragma once

#include "history/ActionHistory.h"

namespace kv {
class PieceObject;
}

/// What the actions share.
namespace kv::Replay::Edits {

/// The history of the running build scene, ready for a change.
ActionHistory& Begin();
/// Records an action that has been applied whole, and marks the scene as changed.
void Record(std::unique_ptr<BaseAction> applied);

/// Null unless the brick of that id stands in the scene.
[[nodiscard]] PieceObject* FindStanding(int id);
void StopRotors(const PieceObject* brick);

/// Gives the brick exactly this pose, carrying its model along. Unlike a move it ignores the edge of the build area,
/// which a turned brick may overhang.
void Place(PieceObject& brick, Vec3 position, Quat rotation);

}  // namespace kv::Replay::Edits
