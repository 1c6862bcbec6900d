#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Signal.h"

namespace kv {

class SceneObject;

/// The one current scene. The scene "Name" is the template "Scenes/Name", whose children become the root objects.
namespace Scene {

/// Empty until a scene has been loaded.
[[nodiscard]] const std::string& Name();
[[nodiscard]] const std::vector<SceneObject*>& Roots();
/// The first object of that name in tree order, active or not: for tools and tests.
[[nodiscard]] SceneObject* Find(std::string_view name);
[[nodiscard]] std::size_t ObjectCount();

/// Replaces the current scene at the start of the next frame. An unknown name is logged and changes nothing.
void Load(std::string name);
/// Prepares the scene but holds it back until AllowActivation.
void LoadHeld(std::string name);
/// Of the pending load: it stops at 0.9 while the scene is held back.
[[nodiscard]] float LoadProgress();
void AllowActivation();
[[nodiscard]] bool IsLoading();

/// Lets a root object survive scene changes.
void KeepAcrossScenes(SceneObject& root);

/// Raised when a new scene's objects have been created and enabled.
[[nodiscard]] Signal<>& Loaded();

}  // namespace Scene
}  // namespace kv
