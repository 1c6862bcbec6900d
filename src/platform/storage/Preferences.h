#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/Files.h"
#include "platform/storage/WriteQueue.h"

/// Small named values that outlive the process, in one JSON file of the data folder. A key that is missing, or holds
/// another kind of value, reads as the fallback.
namespace kv::Preferences {

[[nodiscard]] int GetInt(std::string_view key, int fallback = 0);
[[nodiscard]] float GetFloat(std::string_view key, float fallback = 0);
[[nodiscard]] std::string GetString(std::string_view key, std::string_view fallback = {});
[[nodiscard]] bool Has(std::string_view key);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void Remove(std::string_view key);

/// Queues a write if anything changed, or whenever `done` is given to hear how it went. The engine also saves within a
/// second of a change, and when it stops.
void Save(WriteQueue::Completion done = {});
/// Writes them now, after `others` and together with them: all of the files or none.
[[nodiscard]] bool SaveWith(std::vector<FileChange> others);

// Called by the engine.
/// A damaged file is set aside, and every key then reads as its fallback.
void Load();
void SaveIfDue();

}  // namespace kv::Preferences
