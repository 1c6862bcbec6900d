#include "model/SaveFolder.h"

#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"

namespace kv::SaveFolder {

std::string Root() {
    constexpr std::string_view kKey = "SaveFolder";
    std::string folder = Preferences::GetString(kKey);
    if (folder.empty()) {
        folder = Files::DataFolder();
        Preferences::SetString(kKey, folder);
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
