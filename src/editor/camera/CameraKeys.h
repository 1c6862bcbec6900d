#pragma once

namespace kv {

struct Keymap;

/// This frame's step of the build camera. The arrows turn and tilt, the letters pan, and Space swaps the two sets; the
/// zoom keys and the wheel zoom. A turn goes together with any other step; of the others, only the first happens.
void MoveCameraByKeys(const Keymap& keys);

}  // namespace kv
