/*
 * Reads, writes, renames and removes files in step with the write queue: each operation first
 * waits for the queue on the paths it touches, so that it does not work on a stale file. Writes go
 * through SafeWrite, which is given the data folder. OpenDataFolder must therefore come first; it
 * sets that folder, locks it against a second process and lets SafeWrite finish what was
 * interrupted.
 */
#include "platform/storage/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/ProcessState.h"
#include "platform/storage/SafeWrite.h"
#include "platform/storage/WriteQueue.h"

namespace kv::Files {
namespace {

// 536,870,912 bytes. Read takes a file of exactly this size and gives nullopt for a larger one.
constexpr off_t kLargestFile = off_t{512} << 20;

ProcessState<std::string> dataFolder;

/// A lock on the data folder's lock file. The kernel drops it when the last descriptor of it closes, so also when the
/// process dies; programs that the game starts get no descriptor of it.
class FolderHold {
public:
    FolderHold() = default;
    FolderHold(std::string folder, int descriptor) : folder(std::move(folder)), descriptor(descriptor) {}
    FolderHold(FolderHold&& other) noexcept { *this = std::move(other); }
    // Swapping hands the old descriptor to `other`, whose destructor closes it. When a temporary
    // is assigned to `hold`, the former lock is thus dropped at the end of that statement, and no
    // descriptor is closed twice.
    FolderHold& operator=(FolderHold&& other) noexcept {
        std::swap(folder, other.folder);
        std::swap(descriptor, other.descriptor);
        return *this;
    }
    FolderHold(const FolderHold&) = delete;
    FolderHold& operator=(const FolderHold&) = delete;
    ~FolderHold() {
        if (descriptor >= 0) close(descriptor);
    }

    [[nodiscard]] bool Holds(const std::string& path) const { return descriptor >= 0 && folder == path; }

private:
    std::string folder;
    int descriptor = -1;
};

ProcessState<FolderHold> hold;

Files::FolderState Hold(const std::string& folder) {
    // A second open of the lock file would conflict with this process's own flock, and the folder
    // would be reported as in use by itself.
    if (hold->Holds(folder)) return Files::FolderState::Open;
    constexpr mode_t kReadWrite = 0666;
    const int descriptor = open((folder + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kReadWrite);
    if (descriptor < 0) return Files::FolderState::Unwritable;
    // LOCK_NB makes a taken lock fail at once instead of waiting for the other process to end.
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
        *hold = FolderHold(folder, descriptor);
        return Files::FolderState::Open;
    }
    // Read before close, which may change errno.
    const bool inUse = errno == EWOULDBLOCK;
    close(descriptor);
    // Where the file system has no locks, nothing keeps a second process out.
    return inUse ? Files::FolderState::InUse : Files::FolderState::Open;
}

std::optional<struct stat> StatusOf(const std::string& path) {
    WriteQueue::WaitFor(path);
    struct stat status {};
    // A folder or device at `path` counts as no file.
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return status;
}

// Waits for both paths: a late write to `from` would bring the old file back, and one to `to`
// would replace the moved file. An existing `to` is overwritten.
bool Rename(const std::string& from, const std::string& to) {
    WriteQueue::WaitFor(from);
    WriteQueue::WaitFor(to);
    return std::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace

const std::string& DataFolder() {
    return *dataFolder;
}

bool Exists(const std::string& path) {
    return StatusOf(path).has_value();
}

// An empty file gives empty bytes, not nullopt. A file that shrinks after its size was taken fails
// the read.
std::optional<Bytes> Read(const std::string& path) {
    const auto status = StatusOf(path);
    if (!status || status->st_size > kLargestFile) return std::nullopt;
    Bytes bytes(static_cast<std::size_t>(status->st_size));
    std::ifstream file(path, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), status->st_size)) return std::nullopt;
    return bytes;
}

std::optional<std::time_t> ModificationTime(const std::string& path) {
    const auto status = StatusOf(path);
    return status ? std::optional(status->st_mtime) : std::nullopt;
}

bool Write(const std::string& path, ByteView content) {
    const FileChange change{path, Bytes(content.begin(), content.end())};
    return WriteTogether({&change, 1});
}

bool WriteTogether(std::span<const FileChange> changes) {
    // An older queued write to one of these paths could otherwise land on top of the new content.
    for (const FileChange& change : changes) WriteQueue::WaitFor(change.path);
    return SafeWrite::Apply(*dataFolder, changes);
}

bool Remove(const std::string& path) {
    WriteQueue::WaitFor(path);
    std::error_code error;
    // A file that is already gone sets no error, so removing it counts as success.
    std::filesystem::remove(path, error);
    if (error) Log::Error("Could not remove {}: {}", path, error.message());
    return !error;
}

bool SetAside(const std::string& path) {
    // Replaces a copy that was set aside earlier under the same name.
    const bool moved = Rename(path, DamagedPath(path));
    Log::Warning("{} is damaged and {} set aside", path, moved ? "was" : "could not be");
    return moved;
}

std::string DamagedPath(const std::string& path) {
    return path + ".damaged";
}

FolderState OpenDataFolder(const std::string& folder) {
    std::error_code error;
    // This error needs no check of its own: canonical sets `error` anew and fails when the folder
    // does not exist. The canonical form also lets Holds recognize the same folder under another
    // spelling.
    std::filesystem::create_directories(folder, error);
    *dataFolder = std::filesystem::canonical(folder, error).string();
    if (error) return FolderState::Unwritable;
    if (const FolderState held = Hold(*dataFolder); held != FolderState::Open) return held;
    // Only after Hold, so that the unfinished writes of a process that has the folder locked are
    // left alone.
    SafeWrite::FinishInterrupted(*dataFolder);

    // Permission bits do not tell: they mean nothing to root, and nothing on a read-only or virtual file system.
    const std::string probe = fmt::format("{}/.probe{}", *dataFolder, getpid());
    // The stream is a temporary and closes before the probe is removed. The process id in the name
    // keeps two processes apart where locks do not work.
    const bool writable = std::ofstream(probe).is_open();
    std::filesystem::remove(probe, error);
    return writable ? FolderState::Open : FolderState::Unwritable;
}

}  // namespace kv::Files
