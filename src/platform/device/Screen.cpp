/*
 * Holds the drawing surface's size, which Window sets and others read; it stays at least 1 by 1,
 * so dividing by it is defined.
 */
#include "platform/device/Screen.h"

#include <algorithm>

#include "platform/core/ProcessState.h"

namespace kv::Screen {
namespace {

struct Surface {
    int width = 1;
    int height = 1;
};
ProcessState<Surface> surface;

}  // namespace

int Width() {
    return surface->width;
}
int Height() {
    return surface->height;
}
Vec2 Size() {
    return {surface->width, surface->height};
}

void SetSize(int width, int height) {
    *surface = {std::max(width, 1), std::max(height, 1)};
}

}  // namespace kv::Screen
