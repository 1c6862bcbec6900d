#pragma once

#include <span>
#include <string>

#include "platform/storage/Files.h"

/// The disk work behind Files and WriteQueue. It knows nothing of the queue. Any thread or process may call it: those
/// that name the same `dataFolder` take turns.
///
/// Files are first staged under other names, and then take over by being renamed. Several cannot be renamed at once, so
/// a journal in the data folder lists them from the moment that all are staged until all have taken over. A group's
/// files lie in the data folder, and the journal names them from there.
namespace kv::SafeWrite {

/// Where a file's new content waits until it takes over.
[[nodiscard]] std::string StagingPath(const std::string& path);

/// All of the changes or none. A failure is logged.
[[nodiscard]] bool Apply(const std::string& dataFolder, std::span<const FileChange> changes);
/// Completes the group of a process that died while it was taking over, wherever the folder was then; files that its
/// journal names outside `dataFolder` are left alone.
void FinishInterrupted(const std::string& dataFolder);

}  // namespace kv::SafeWrite
