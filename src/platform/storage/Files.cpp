#include "platform/storage/Files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/core/ProcessState.h"
#include "platform/storage/SafeWrite.h"
#include "platform/storage/WriteQueue.h"

namespace kv::Files {
namespace {

constexpr off_t kLargestFile = off_t{512} << 20;

ProcessState<std::string> dataFolder;

std::optional<struct stat> StatusOf(const std::string& path) {
    WriteQueue::WaitFor(path);
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return status;
}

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
    for (const FileChange& change : changes) WriteQueue::WaitFor(change.path);
    return SafeWrite::Apply(*dataFolder, changes);
}

bool Remove(const std::string& path) {
    WriteQueue::WaitFor(path);
    std::error_code error;
    std::filesystem::remove(path, error);
    if (error) Log::Error("Could not remove {}: {}", path, error.message());
    return !error;
}

bool SetAside(const std::string& path) {
    const bool moved = Rename(path, DamagedPath(path));
    Log::Warning("{} is damaged and {} set aside", path, moved ? "was" : "could not be");
    return moved;
}

std::string DamagedPath(const std::string& path) {
    return path + ".damaged";
}

bool OpenDataFolder(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    *dataFolder = std::filesystem::canonical(folder, error).string();
    if (error) return false;
    SafeWrite::FinishInterrupted(*dataFolder);

    // Permission bits do not tell: they mean nothing to root, and nothing on a read-only or virtual file system.
    const std::string probe = fmt::format("{}/.probe{}", *dataFolder, getpid());
    const bool writable = std::ofstream(probe).is_open();
    std::filesystem::remove(probe, error);
    return writable;
}

}  // namespace kv::Files
