/*
 * Lists the decal resources by group on first use and finds a texture by its id. Ids come from the
 * sorted place of the group, so a new group shifts the ids of those after it.
 */
#include "model/DecalLibrary.h"

#include <algorithm>
#include <map>

#include "platform/core/ProcessState.h"
#include "platform/render/Texture.h"
#include "platform/storage/Resources.h"

namespace kv::DecalLibrary {
namespace {

constexpr std::string_view kFolder = "Decal/";

ProcessState<std::vector<Group>> groups;

std::vector<Group> ListGroups() {
    std::map<std::string, std::vector<std::string>> pathsByGroup;
    for (std::string& path : Resources::List(kFolder)) {
        const std::size_t end = path.find('/', kFolder.size());
        // A resource directly in the folder belongs to no group and is left out.
        if (end == std::string::npos) continue;
        std::vector<std::string>& paths = pathsByGroup[path.substr(kFolder.size(), end - kFolder.size())];
        paths.push_back(std::move(path));
    }
    std::vector<Group> listed;
    for (const auto& [name, paths] : pathsByGroup) {
        const int firstId = static_cast<int>(listed.size()) * kGroupSize;
        Group& group = listed.emplace_back(Group{name});
        // Place 5 in the third group gets 2 * 512 + 5 = 1029.
        for (int i = 0; i < std::ssize(paths); ++i) group.decals.push_back({i == 0 ? 0 : firstId + i, paths[i]});
    }
    return listed;
}

}  // namespace

const std::vector<Group>& Groups() {
    // An empty result is not remembered, so the next call lists again.
    if (groups->empty()) *groups = ListGroups();
    return *groups;
}

std::shared_ptr<Texture> GetDecalId(int id) {
    if (id <= 0 || id / kGroupSize >= std::ssize(Groups())) return nullptr;
    const std::vector<Decal>& decals = Groups()[id / kGroupSize].decals;
    // Searched by id, not by place: the first of each group carries 0, so 512 finds nothing.
    const auto decal = std::ranges::find(decals, id, &Decal::id);
    return decal != decals.end() ? Resources::Load<Texture>(decal->path) : nullptr;
}

}  // namespace kv::DecalLibrary
