/*
 * Chains background writes so that each group starts after the one before it has ended. Add hangs
 * a new task on the future of the newest group, and the main thread later takes finished groups
 * off the front and runs their completions. The deque needs no lock, since the tasks get copies of
 * what they use.
 */
#include "platform/storage/WriteQueue.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <future>

#include "platform/core/ProcessState.h"
#include "platform/storage/SafeWrite.h"

namespace kv::WriteQueue {
namespace {

struct Group {
    std::vector<std::string> paths;
    std::shared_future<bool> written;
    Completion done;
};

/// Oldest first, until reported. Only the main thread sees it: each writer just waits for the one before.
ProcessState<std::deque<Group>> groups;

bool WriteAfter(const std::shared_future<bool>& previous, const std::string& dataFolder,
                std::vector<FileChange> changes) {
    // The first group has no predecessor, and waiting on an invalid future is not allowed. The
    // earlier result is not looked at, so a failed group does not stop the next.
    if (previous.valid()) previous.wait();
    return SafeWrite::Apply(dataFolder, changes);
}

void ReportOldest() {
    const Group group = std::move(groups->front());
    // Leaves the queue before its completion runs, so that the completion may itself call Add.
    groups->pop_front();
    const bool written = group.written.get();
    if (group.done) group.done(written);
}

}  // namespace

void Add(std::vector<FileChange> changes, Completion done) {
    Group group{.done = std::move(done)};
    for (const FileChange& change : changes) group.paths.push_back(change.path);
    std::shared_future<bool> previous = groups->empty() ? std::shared_future<bool>() : groups->back().written;
    group.written =
        std::async(std::launch::async, WriteAfter, std::move(previous), Files::DataFolder(), std::move(changes));
    groups->push_back(std::move(group));
}

void Add(std::string path, Bytes content, Completion done) {
    std::vector<FileChange> changes;
    changes.push_back({std::move(path), std::move(content)});
    Add(std::move(changes), std::move(done));
}

// Completions are not run here; the groups stay queued until they are reported.
void WaitFor(const std::string& path) {
    for (const Group& group : *groups) {
        if (std::ranges::find(group.paths, path) != group.paths.end()) group.written.wait();
    }
}

void Finish() {
    while (!groups->empty()) ReportOldest();
}

void ReportCompleted() {
    while (!groups->empty() && groups->front().written.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        ReportOldest();
    }
}

}  // namespace kv::WriteQueue
