/*
 * Writes a picture under a file name made from its title and gives back a percent-encoded file
 * address. It also finds the user's pictures folder from the environment and the desktop's
 * user-dirs.dirs file.
 */
#include "platform/desktop/FolderGallery.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/storage/Files.h"

namespace kv {
namespace {

// Takes an unsigned char because std::isalnum is undefined for the negative values that a plain
// char may hold.
bool IsPlain(unsigned char letter) {
    return std::isalnum(letter) || letter == '-' || letter == '_';
}

std::string FileUrl(const std::string& path) {
    std::error_code ignored;
    std::string url = "file://";
    for (const unsigned char letter : std::filesystem::absolute(path, ignored).string()) {
        url +=
            IsPlain(letter) || letter == '/' || letter == '.' ? std::string(1, letter) : fmt::format("%{:02X}", letter);
    }
    return url;
}

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

std::optional<std::string> FolderGallery::Save(ByteView picture, std::string_view title, std::string_view) {
    std::string name(title);
    // Slashes and dots go too, so a title cannot lead out of the folder: "My cat!" becomes
    // "My_cat_".
    std::ranges::replace_if(name, std::not_fn(IsPlain), '_');
    const char* extension = AsText(picture).starts_with("\xff\xd8") ? "jpg" : "png";

    std::string path = fmt::format("{}/{}.{}", folder, name, extension);
    // A taken name gets a number, starting at 2: Cat.png, then Cat-2.png, then Cat-3.png.
    for (int copy = 2; Files::Exists(path); ++copy) path = fmt::format("{}/{}-{}.{}", folder, name, copy, extension);
    if (!Files::Write(path, picture)) return std::nullopt;
    return FileUrl(path);
}

std::optional<std::string> UserPicturesFolder() {
    constexpr std::string_view kSetting = "XDG_PICTURES_DIR=\"";
    constexpr std::string_view kHome = "$HOME";
    const std::string home = Variable("HOME");
    if (home.empty()) return std::nullopt;

    const std::string config = Variable("XDG_CONFIG_HOME");
    std::ifstream file((config.empty() ? home + "/.config" : config) + "/user-dirs.dirs");
    for (std::string line; std::getline(file, line);) {
        if (!line.starts_with(kSetting)) continue;
        // For "$HOME/Pics" the value starts at 18 and the last quote is at 28, so 10 characters
        // are taken.
        const std::string folder = line.substr(kSetting.size(), line.rfind('"') - kSetting.size());
        if (folder.starts_with(kHome)) return home + folder.substr(kHome.size());
        // A value that is neither under $HOME nor absolute is passed over, and the search goes on
        // to the fallback below.
        if (folder.starts_with('/')) return folder;
    }
    return home + "/Pictures";
}

}  // namespace kv
