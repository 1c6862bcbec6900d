#include "platform/storage/SafeWrite.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <system_error>
#include <vector>

#include "platform/core/Assert.h"
#include "platform/core/Log.h"

namespace kv::SafeWrite {
namespace {

namespace fs = std::filesystem;

using Paths = std::vector<std::string>;

/// An open folder. One that cannot be opened, locked or synced is passed over: its files get written either way.
class Folder {
public:
    explicit Folder(const fs::path& path) : descriptor(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
    ~Folder() {
        if (descriptor >= 0) close(descriptor);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    /// Waits for the other writers, and keeps them out for as long as this lives.
    void Lock() const {
        while (flock(descriptor, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    /// Makes the names in it survive a power cut.
    void Sync() const { fsync(descriptor); }

private:
    int descriptor;
};

void SyncFoldersOf(const Paths& paths) {
    std::set<fs::path> folders;
    for (const std::string& path : paths) folders.insert(fs::path(path).parent_path());
    for (const fs::path& folder : folders) Folder(folder).Sync();
}

bool Complain(const std::string& path, int error) {
    Log::Error("Could not write {}: {}", path, std::generic_category().message(error));
    return false;
}

bool WriteAll(int file, ByteView rest) {
    while (!rest.empty()) {
        const ssize_t written = write(file, rest.data(), rest.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        rest = rest.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

bool Stage(const FileChange& change) {
    std::error_code ignored;
    // The one thing that would let staging succeed and the rename fail, when others of the group have taken over.
    if (fs::is_directory(change.path, ignored)) return Complain(change.path, EISDIR);

    fs::create_directories(fs::path(change.path).parent_path(), ignored);
    constexpr mode_t kReadWrite = 0666;
    const int file = open(StagingPath(change.path).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kReadWrite);
    if (file < 0) return Complain(change.path, errno);
    const bool complete = (WriteAll(file, change.content) && fsync(file) == 0) || Complain(change.path, errno);
    const bool closed = close(file) == 0 || Complain(change.path, errno);
    return complete && closed;
}

bool TakeOver(const std::string& path) {
    return rename(StagingPath(path).c_str(), path.c_str()) == 0 || Complain(path, errno);
}

/// The path of `file` from `folder`, when `file` lies in it. A relative `file` is taken from `folder`.
std::optional<fs::path> PathWithin(const fs::path& folder, const fs::path& file) {
    const fs::path normal = file.lexically_normal();
    const fs::path inside = normal.is_absolute() ? normal.lexically_relative(folder) : normal;
    if (inside.empty() || inside == "." || *inside.begin() == "..") return std::nullopt;
    return inside;
}

/// Names each file by its path within the data folder, so that a folder that is copied or moved finishes its own
/// group, and ends each path with a zero byte.
class Journal {
public:
    explicit Journal(const std::string& dataFolder) : folder(dataFolder), path(dataFolder + "/journal") {}

    /// From here on the group will take over, if need be in the next process.
    [[nodiscard]] bool Begin(const Paths& staged) const {
        FileChange list{path};
        for (const std::string& each : staged) {
            // Every file of a group lies in the data folder, or the group could not move with it.
            const std::optional<fs::path> inside = PathWithin(folder, each);
            KV_ASSERT(inside.has_value() && fs::path(each).is_absolute());
            const std::string entry = inside->string();
            list.content.insert(list.content.end(), entry.begin(), entry.end());
            list.content.push_back(0);
        }
        SyncFoldersOf(staged);
        if (!Stage(list) || !TakeOver(path)) return false;
        SyncFoldersOf({path});
        return true;
    }

    void End() const {
        unlink(StagingPath(path).c_str());
        if (unlink(path.c_str()) == 0) SyncFoldersOf({path});
    }

    void FinishInterrupted() const {
        std::ifstream list(path, std::ios::binary);
        if (!list) return;
        Paths finished;
        for (std::string each; std::getline(list, each, '\0');) {
            // An older game named files by absolute path: those in this folder still finish, and none elsewhere.
            const std::optional<fs::path> inside = PathWithin(folder, each);
            if (!inside) {
                Log::Warning("{} names {}, which lies outside its folder, and was passed over", path, each);
                continue;
            }
            const std::string file = (folder / *inside).string();
            if (rename(StagingPath(file).c_str(), file.c_str()) == 0) finished.push_back(file);
        }
        SyncFoldersOf(finished);
        End();
    }

private:
    fs::path folder;
    std::string path;
};

}  // namespace

std::string StagingPath(const std::string& path) {
    return path + ".tmp";
}

bool Apply(const std::string& dataFolder, std::span<const FileChange> changes) {
    const Folder folder(dataFolder);
    folder.Lock();
    const Journal journal(dataFolder);
    journal.FinishInterrupted();

    Paths paths;
    for (const FileChange& change : changes) paths.push_back(change.path);
    const bool isGroup = changes.size() > 1;
    const bool written = std::ranges::all_of(changes, Stage) && (!isGroup || journal.Begin(paths)) &&
                         std::ranges::all_of(paths, TakeOver);
    if (written) SyncFoldersOf(paths);
    if (isGroup) journal.End();
    if (written) return true;
    for (const std::string& path : paths) unlink(StagingPath(path).c_str());
    return false;
}

void FinishInterrupted(const std::string& dataFolder) {
    const Folder folder(dataFolder);
    folder.Lock();
    Journal(dataFolder).FinishInterrupted();
}

}  // namespace kv::SafeWrite
