/*
 * Keeps the current scene's name and at most one pending scene, and swaps scenes in
 * ActivatePendingScene. Load and LoadHeld fetch the template at once but leave the current objects
 * alone until that call. Lookups and counts are passed on to the SceneLoop, which owns the
 * objects.
 */
#include "platform/scene/Scene.h"

#include <optional>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/ProcessState.h"
#include "platform/core/Time.h"
#include "platform/scene/SceneLoop.h"
#include "platform/scene/Template.h"
#include "platform/storage/Resources.h"

namespace kv {
namespace {

constexpr float kProgressWhenHeld = 0.9f;

struct PendingScene {
    std::string name;
    std::shared_ptr<Template> source;
    bool held = true;
};

struct Loader {
    std::string name;
    std::optional<PendingScene> pending;
    Signal<> loaded;
};
ProcessState<Loader> loader;

// Depth first, with an object checked before its children.
SceneObject* FindAmong(const std::vector<SceneObject*>& objects, std::string_view name) {
    for (SceneObject* object : objects) {
        if (object->name == name) return object;
        if (SceneObject* found = FindAmong(object->Children(), name)) return found;
    }
    return nullptr;
}

// A missing template leaves an earlier pending scene in place; a found one replaces it.
void Prepare(std::string name, bool held) {
    std::shared_ptr<Template> source = Resources::Load<Template>("Scenes/" + name);
    if (!source) {
        Log::Error("there is no scene \"{}\"", name);
        return;
    }
    loader->pending = {std::move(name), std::move(source), held};
}

}  // namespace

const std::string& Scene::Name() {
    return loader->name;
}

const std::vector<SceneObject*>& Scene::Roots() {
    return SceneLoop::Get().Roots();
}

SceneObject* Scene::Find(std::string_view name) {
    return FindAmong(Roots(), name);
}

std::size_t Scene::ObjectCount() {
    return SceneLoop::Get().ObjectCount();
}

void Scene::Load(std::string name) {
    Prepare(std::move(name), false);
}

void Scene::LoadHeld(std::string name) {
    Prepare(std::move(name), true);
}

// Also 1 when nothing is pending.
float Scene::LoadProgress() {
    return loader->pending && loader->pending->held ? kProgressWhenHeld : 1;
}

void Scene::AllowActivation() {
    if (loader->pending) loader->pending->held = false;
}

bool Scene::IsLoading() {
    return loader->pending.has_value();
}

void Scene::KeepAcrossScenes(SceneObject& root) {
    SceneLoop::KeepAcrossScenes(root);
}

Signal<>& Scene::Loaded() {
    return loader->loaded;
}

void ActivatePendingScene() {
    if (!loader->pending || loader->pending->held) return;
    // Taken out first, so a Load made by a callback below becomes the new pending scene and waits
    // for the next call.
    const PendingScene next = *std::exchange(loader->pending, std::nullopt);
    SceneLoop& loop = SceneLoop::Get();
    loop.Clear(/*everything=*/false);
    loader->name = next.name;
    Time::MarkSceneLoad();
    loop.Unwrap(next.source->InstantiateInactive());
    // Raised before StartNewcomers, so that listeners can set things up ahead of the OnStart calls
    // that follow.
    loader->loaded();
    loop.StartNewcomers();
}

}  // namespace kv
