/*
 * Fills the resource store from a folder, lets later steps take descriptions out by kind, and
 * finally tries out the templates and scenes. ReadAssets has to run first, since the other two
 * work only on what the store holds.
 */
#include "bake/Steps.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"

namespace kv::bake {

void ReadAssets(const std::string& folder) {
    namespace fs = std::filesystem;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().filename();
        if (!entry.is_regular_file() || name.starts_with('.')) continue;
        // The first dot splits the name: "Wall.template.json" gets the path "Wall" and the kind
        // "template.json". Two files that differ only in kind therefore clash.
        const std::size_t dot = name.find('.');
        if (dot == std::string::npos) throw DataError(entry.path().string() + ": an asset's name must end in its kind");
        const std::string path = (entry.path().parent_path() / name.substr(0, dot)).lexically_relative(folder);
        if (Resources::Find(path) != nullptr) throw DataError("two assets have the path " + path);
        std::ifstream file(entry.path(), std::ios::binary);
        Resources::Put({path, name.substr(dot + 1), Bytes(std::istreambuf_iterator<char>(file), {})});
    }
}

std::vector<Resource> TakeSources(std::string_view kind) {
    std::vector<Resource> sources;
    for (const std::string& path : Resources::List()) {
        const Resource& resource = *Resources::Find(path);
        if (resource.kind != kind) continue;
        // The entry is copied before Remove, as `resource` refers to the stored one.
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
            // Logging instead of rethrowing lets one run report each template with faulty data.
            Log::Error("{}", error.what());
        }
    }
}

}  // namespace kv::bake
