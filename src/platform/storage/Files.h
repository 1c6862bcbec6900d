#pragma once

#include <ctime>
#include <optional>
#include <span>
#include <string>

#include "platform/core/Bytes.h"

namespace kv {

/// What one file is to become.
struct FileChange {
    std::string path;
    std::optional<Bytes> content;  ///< None removes the file.
};

/// Files on disk, for the main thread. Each call first waits for the queued writes of the files it names.
namespace Files {

/// Where saves and preferences live, without a closing slash.
[[nodiscard]] const std::string& DataFolder();

[[nodiscard]] bool Exists(const std::string& path);
/// None when the file is missing, cannot be read, or is larger than anything the game writes.
[[nodiscard]] std::optional<Bytes> Read(const std::string& path);
[[nodiscard]] std::optional<std::time_t> ModificationTime(const std::string& path);

/// Replaces the file whole or not at all, and makes its folder if need be. A failure is logged.
bool Write(const std::string& path, ByteView content);
/// Every new file is complete on disk before the first replaces its old one; they then take over in order.
bool WriteTogether(std::span<const FileChange> changes);
/// For a process that died while a group was taking over: when the group's `first` file is in place and `later` is
/// still waiting, `later` takes over now. Only for a `later` that is never written without `first`.
void FinishInterrupted(const std::string& first, const std::string& later);
/// True when the file is gone, also if it never was there.
bool Remove(const std::string& path);
/// Renames a file that cannot be used to "<path>.damaged", out of the way of its replacement.
bool SetAside(const std::string& path);
[[nodiscard]] std::string DamagedPath(const std::string& path);

/// Called by the engine: makes the folder, and is false when nothing can be written in it.
[[nodiscard]] bool OpenDataFolder(const std::string& folder);

}  // namespace Files
}  // namespace kv
