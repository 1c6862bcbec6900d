/*
 * Converts between bare brick pointers and handles that may outlast their bricks, keeping the
 * order both ways.
 */
#include "model/Bricks.h"

#include "model/PieceObject.h"

namespace kv {

BrickHandles ToHandles(const Bricks& bricks) {
    return {bricks.begin(), bricks.end()};
}

Bricks Living(const BrickHandles& handles) {
    Bricks bricks(handles.begin(), handles.end());
    std::erase(bricks, nullptr);
    return bricks;
}

}  // namespace kv
