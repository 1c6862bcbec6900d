#pragma once

#include <string_view>

namespace kv {

/// The kinds of scene that hold bricks on a terrain. `Legacy` is free building.
enum class SceneType { Legacy, IsRacing, IsUpgrade };

constexpr std::string_view EnumNames(SceneType) {
    return "Legacy IsRacing IsUpgrade";
}

/// The kind of the latest such scene; the menus leave it as it was.
[[nodiscard]] SceneType CurrentSceneType();
void SetCurrentSceneType(SceneType type);

}  // namespace kv
