#pragma once

#include <span>
#include <string>

#include "platform/storage/Files.h"

/// The disk work behind Files and WriteQueue. It knows nothing of the queue, and any thread may call it.
namespace kv::SafeWrite {

/// Where a file's new content waits until it takes over.
[[nodiscard]] std::string StagingPath(const std::string& path);

/// Stages every file, then lets them take over, both in order. A failure is logged.
[[nodiscard]] bool Apply(std::span<const FileChange> changes);

}  // namespace kv::SafeWrite
