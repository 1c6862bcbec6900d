#include "platform/storage/SafeWrite.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/core/Log.h"

namespace kv::SafeWrite {
namespace {

namespace fs = std::filesystem;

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
    if (!change.content) return true;

    fs::create_directories(fs::path(change.path).parent_path(), ignored);
    constexpr mode_t kReadWrite = 0666;
    const int file = open(StagingPath(change.path).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kReadWrite);
    if (file < 0) return Complain(change.path, errno);
    const bool complete = (WriteAll(file, *change.content) && fsync(file) == 0) || Complain(change.path, errno);
    const bool closed = close(file) == 0 || Complain(change.path, errno);
    return complete && closed;
}

bool TakeOver(const FileChange& change) {
    const char* path = change.path.c_str();
    const bool done =
        change.content ? rename(StagingPath(change.path).c_str(), path) == 0 : unlink(path) == 0 || errno == ENOENT;
    return done || Complain(change.path, errno);
}

/// Makes a rename survive a power cut. Not every file system can, and the file is in place either way.
void SyncFolderOf(const FileChange& change) {
    const int folder = open(fs::path(change.path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    fsync(folder);
    close(folder);
}

/// Last to first, so that a staged file without its forerunners always means that those have taken over.
void DiscardStaged(std::span<const FileChange> changes) {
    std::for_each(changes.rbegin(), changes.rend(),
                  [](const FileChange& change) { unlink(StagingPath(change.path).c_str()); });
}

}  // namespace

std::string StagingPath(const std::string& path) {
    return path + ".tmp";
}

bool Apply(std::span<const FileChange> changes) {
    DiscardStaged(changes);
    if (!std::ranges::all_of(changes, Stage) || !std::ranges::all_of(changes, TakeOver)) {
        DiscardStaged(changes);
        return false;
    }
    std::ranges::for_each(changes, SyncFolderOf);
    return true;
}

}  // namespace kv::SafeWrite
