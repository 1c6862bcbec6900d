/*
 * Lists the inventory as palette entries, one for each stack of bricks. Each reload matches the
 * new stacks with the old entries, so that their drawn pictures survive. Dragging an entry out
 * spawns a copy of the stack's first record.
 */
#include "ui/palette/LibraryItem.h"

#include <algorithm>

#include "history/actions/SpawnPiece.h"
#include "ui/palette/BrickPicture.h"

namespace kv {

Sprite LibraryItem::sprite() {
    const Piece& first = pieces.front();
    if (!pictured.IsSamePath(first) || pictured.cid != first.cid || pictured.decal != first.decal) {
        pictured = first;
        tex = DrawBrickPicture(first, /*lanes=*/1, /*aspect=*/1);
    }
    return tex;
}

PieceObject* LibraryItem::TakeOut(const SpawnPlace& place) {
    Piece record = pieces.front();
    record.pos = place.point;
    record.rot = place.Facing();
    record.cnn.clear();
    return Replay::SpawnPiece::Push(std::move(record));
}

std::vector<IGridItem*> Inventory::Reload() {
    std::vector<std::unique_ptr<LibraryItem>> olds = std::exchange(items, {});
    std::vector<LibraryStack> oldStacks;
    oldStacks.reserve(olds.size());
    // The stacks are copied, not moved, because the search below still reads each old entry's
    // first piece.
    for (const auto& old : olds) oldStacks.push_back(old->pieces);

    std::vector<IGridItem*> entries;
    for (LibraryStack& stack : LibraryBrick::Reload(oldStacks)) {
        // An entry that was already taken over is null by now, hence the check of `old` before its
        // pieces are read.
        const auto kept = std::ranges::find_if(
            olds, [&](const auto& old) { return old && old->pieces.front().IsSamePath(stack.front()); });
        items.push_back(kept == olds.end() ? std::make_unique<LibraryItem>() : std::move(*kept));
        items.back()->pieces = std::move(stack);
        entries.push_back(items.back().get());
    }
    return entries;
}

}  // namespace kv
