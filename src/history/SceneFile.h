#pragma once

#include <optional>
#include <string_view>

#include "history/BinaryLocalScene.h"
#include "platform/core/Bytes.h"

namespace kv::SceneFile {

/// None, with the reason logged, for an image that no scene can be built from. `source` names it in the log.
[[nodiscard]] std::optional<BinaryLocalScene> Read(ByteView bytes, std::string_view source);
/// The image of a built-in level; empty when there is no such level.
[[nodiscard]] ByteView Presave(std::string_view level);
/// The running scene without its deleted bricks, and with the scores as last loaded or saved.
[[nodiscard]] BinaryLocalScene Capture();

}  // namespace kv::SceneFile
