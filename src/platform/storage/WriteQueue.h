#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/storage/Files.h"

/// Writes files on a background thread, one group at a time and in the order they were added. For the main thread.
namespace kv::WriteQueue {

/// Runs on the main thread: at the start of a frame, or inside Finish.
using Completion = std::function<void(bool written)>;

/// Queues a group, which is written like Files::WriteTogether.
void Add(std::vector<FileChange> changes, Completion done = {});
void Add(std::string path, Bytes content, Completion done = {});

/// Waits until no queued group names `path`.
void WaitFor(const std::string& path);
/// Waits for every group and runs their completions. The engine does so before it stops.
void Finish();
/// Runs the completions of the groups that have ended. Called by the engine.
void ReportCompleted();

}  // namespace kv::WriteQueue
