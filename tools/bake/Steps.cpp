#include "bake/Steps.h"

#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"

namespace kv::bake {

std::vector<Resource> TakeSources(std::string_view kind) {
    std::vector<Resource> sources;
    for (const std::string& path : Resources::List()) {
        const Resource& resource = *Resources::Find(path);
        if (resource.kind != kind) continue;
        sources.push_back(resource);
        Resources::Remove(path);
    }
    return sources;
}

void CheckTemplates() {
    for (const std::string& path : Resources::List()) {
        const std::string& kind = Resources::Find(path)->kind;
        if (kind != "template.json" && kind != "scene.json") continue;
        try {
            if (const auto source = Resources::Load<Template>(path)) source->InstantiateInactive().Destroy();
        } catch (const DataError& error) {
            Log::Error("{}", error.what());
        }
    }
}

}  // namespace kv::bake
