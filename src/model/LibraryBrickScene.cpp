/*
 * Pairs each change of a brick's deleted mark with one inventory change; a repeated call changes
 * nothing.
 */
#include "model/LibraryBrick.h"
#include "model/PieceObject.h"

namespace kv::LibraryBrick {

void DeleteFromScene(PieceObject& brick) {
    if (brick.SetDeleted(true)) AddToLib(brick.CloneSingle());
}

void UndoDelete(PieceObject& brick) {
    if (brick.SetDeleted(false)) Remove(brick.CloneSingle());
}

}  // namespace kv::LibraryBrick
