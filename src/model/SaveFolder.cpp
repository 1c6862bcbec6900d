#include "model/SaveFolder.h"

#include <utility>

#include "platform/core/ProcessState.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"

namespace kv::SaveFolder {
namespace {

ProcessState<bool> resolved;

}  // namespace

std::string Root() {
    const std::string& folder = Files::DataFolder();
    if (!std::exchange(*resolved, true)) {
        // The key stays, but is never followed: in a folder that was renamed, copied or brought from another machine it
        // names the folder's first place, where this run's files are not.
        Preferences::SetString("SaveFolder", folder);
        Preferences::Save();
    }
    return folder;
}

std::string SavePath(std::string_view file) {
    return Root().append("/Save/").append(file);
}

std::string UserModelPath(std::string_view file) {
    return Root().append("/UPrefs/").append(file);
}

}  // namespace kv::SaveFolder
