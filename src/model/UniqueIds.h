#pragma once

#include "model/Bricks.h"

/// Finds bricks by the ids that saved scenes and actions know them by. Id 0 names none, and no id is handed out twice
/// within a scene.
namespace kv::UniqueIds {

/// Larger ids come only from damaged files. A record that has one gets a new id.
constexpr int kMaxId = 1 << 30;

/// Forgets every brick; new ones are numbered from `count`.
void NewScene(int count);
void NewSceneIfNeed(int count);
/// The next id, not yet reserved. It is also the id count that a scene saves.
[[nodiscard]] int NewUniqueId();

/// Null for an id that is unknown, or whose brick is gone.
[[nodiscard]] PieceObject* Find(int id);
/// Every registered brick, active or not, by rising id.
[[nodiscard]] Bricks All();
void Register(int id, PieceObject& brick);

/// Destroys the bricks' objects. Their ids stay used.
void DestroyComplete(PieceObject& brick);
void DestroyComplete(const Bricks& bricks);

}  // namespace kv::UniqueIds
