/*
 * Rebuilds a folder's contents on a tiny tmpfs that is visible to this process alone. The files
 * are read into memory first, because the mount hides them, and are written back once it stands.
 * What room is then left, but for the asked number of pages, goes to one ballast file.
 */
#include "support/SmallDisk.h"

#include <fmt/core.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

namespace kv {
namespace {

namespace fs = std::filesystem;

using Contents = std::map<fs::path, std::string>;

Contents Read(const fs::path& folder) {
    Contents contents;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream file(entry.path(), std::ios::binary);
        contents[fs::relative(entry.path(), folder)] = {std::istreambuf_iterator<char>(file), {}};
    }
    return contents;
}

void Write(const fs::path& folder, const Contents& contents) {
    for (const auto& [path, text] : contents) {
        fs::create_directories((folder / path).parent_path());
        std::ofstream(folder / path, std::ios::binary) << text;
    }
}

}  // namespace

bool MoveToSmallFileSystem(const std::string& folder, std::size_t freePages) {
    const Contents contents = Read(folder);
    // Both ids are read before unshare: in a new user namespace without a map they would read as
    // the overflow id.
    const std::string user = fmt::format("0 {} 1", getuid());
    const std::string group = fmt::format("0 {} 1", getgid());
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    // The kernel takes gid_map from an unprivileged process only after setgroups is denied. Each
    // temporary stream closes at its semicolon, so the writes land in this order.
    std::ofstream("/proc/self/setgroups") << "deny";
    std::ofstream("/proc/self/uid_map") << user;
    std::ofstream("/proc/self/gid_map") << group;
    if (mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=1m") != 0) return false;
    Write(folder, contents);
    // Measured after the files are back. With 250 pages available and freePages 10, the ballast
    // takes 240.
    const std::size_t room = fs::space(folder).available - freePages * getpagesize();
    std::ofstream(Ballast(folder)) << std::string(room, ' ');
    return true;
}

std::string Ballast(const std::string& folder) {
    return folder + "/ballast";
}

}  // namespace kv
