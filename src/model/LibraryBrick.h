#pragma once

#include <vector>

#include "model/Piece.h"
#include "platform/core/Signal.h"
#include "platform/storage/Files.h"

namespace kv {

class PieceObject;

/// The owned bricks of one type, in inventory order. Never empty.
using LibraryStack = std::vector<Piece>;

/// The brick inventory of the career: read from its file on first use, and written only when asked.
namespace LibraryBrick {

/// In the order they were added. A damaged file is set aside and gives an empty inventory.
[[nodiscard]] const std::vector<Piece>& Pieces();
/// Drops the changes made since the last save.
void ReloadFromDisk();
bool SaveToDisk();
/// The file as SaveToDisk would write it, for writing it together with another.
[[nodiscard]] FileChange AsFile();

void AddToLib(Piece record);
/// The gift of the first visit to the career hub. Returns the records it added.
std::vector<Piece> AddDefaultBricks();
/// Takes out the newest record equal in type, colour and stats, or else the newest of that type.
void Remove(const Piece& record);
[[nodiscard]] std::uint8_t RandomPoint(int minInclude, int maxExclude);

/// The brick leaves the scene and joins the inventory, unless it is in already.
void DeleteFromScene(PieceObject& brick);
/// The brick enters the scene and leaves the inventory, unless it is out already.
void UndoDelete(PieceObject& brick);

/// One stack a type, in the order in which the types first occur.
[[nodiscard]] std::vector<LibraryStack> GetLibItems();
/// The same, but the types of `olds` that are left keep their order and come first.
[[nodiscard]] std::vector<LibraryStack> Reload(const std::vector<LibraryStack>& olds);

/// Raised after every change of the records, once a brick.
[[nodiscard]] Signal<>& Changed();

}  // namespace LibraryBrick
}  // namespace kv
