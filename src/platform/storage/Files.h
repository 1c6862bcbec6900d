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
    Bytes content;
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
/// All of the files or none, even if the process dies meanwhile.
bool WriteTogether(std::span<const FileChange> changes);
/// True when the file is gone, also if it never was there.
bool Remove(const std::string& path);
/// Renames a file that cannot be used to "<path>.damaged", out of the way of its replacement.
bool SetAside(const std::string& path);
[[nodiscard]] std::string DamagedPath(const std::string& path);

enum class FolderState {
    Open,
    InUse,  ///< Another process of the game has it open.
    Unwritable,
};

/// Called by the engine: makes the folder, keeps other processes off it until the engine stops or the process ends, and
/// completes a save that was cut off. The same process may open the folder it holds again.
[[nodiscard]] FolderState OpenDataFolder(const std::string& folder);

}  // namespace Files
}  // namespace kv
