/*
 * Converts a recorded history to and from its bytes. Read checks the header, the start scene and
 * each record before it hands anything out, and keeps the raw records so that Append can add to
 * them without encoding the old ones again.
 */
#include "history/ReplayFile.h"

#include "history/SceneFile.h"
#include "model/ByteConvert.h"
#include "platform/core/Assert.h"
#include "platform/core/Log.h"

namespace kv {
namespace {

/// Everything but the records; false when the lengths or the name do not fit.
bool ReadHead(ByteReader& reader, ReplayFile& file) {
    ByteReader header(reader.Take(ReplayFile::kHeaderSize));
    std::int32_t presaveLength = 0;
    header(file.actionCount, file.pieceCount, presaveLength, file.sceneName);
    // A negative length has to be caught before the cast below, which would make it huge.
    if (header.Failed() || file.actionCount < 0 || presaveLength < 0) return false;
    const ByteView start = reader.Take(static_cast<std::size_t>(presaveLength));
    file.startScene.assign(start.begin(), start.end());
    return !reader.Failed() && !file.StartImage().empty();
}

}  // namespace

std::optional<ReplayFile> ReplayFile::Read(ByteView bytes, ActionHistory::List& actions) {
    ReplayFile file;
    ByteReader reader(bytes);
    if (!ReadHead(reader, file)) {
        Log::Error("The replay's header is damaged, or names no level");
        return std::nullopt;
    }

    const ByteView records = reader.Rest();
    ActionHistory::List read;
    for (int i = 0; i < file.actionCount && !reader.Failed(); ++i) {
        // An action that could not be made is skipped here, and the count check below then refuses
        // the file.
        if (auto action = Replay::BaseAction::LoadFromBytes(reader)) read.push_back(std::move(action));
    }
    if (reader.Failed()) {
        Log::Error("BaseAction.LoadFromBytes");
        return std::nullopt;
    }
    if (std::ssize(read) != file.actionCount) {
        Log::Error("_redo.Count != _header.actionCount : {} != {}", read.size(), file.actionCount);
        return std::nullopt;
    }
    // Keeps just the bytes that the actions used: of 100 with 10 left over, the first 90.
    file.records.assign(records.begin(), records.end() - std::ssize(reader.Rest()));
    // Assigned only on success, so the caller's list is untouched when the file is refused.
    actions = std::move(read);
    return file;
}

void ReplayFile::Append(const ActionHistory::List& actions) {
    ByteWriter writer;
    writer.Append(records);
    for (const auto& action : actions) action->Write(writer);
    records = writer.Take();
    actionCount += static_cast<std::int32_t>(actions.size());
}

Bytes ReplayFile::GetBytes() const {
    KV_ASSERT(sceneName.size() <= kLongestName);
    ByteWriter writer;
    writer(actionCount, pieceCount, static_cast<std::int32_t>(startScene.size()), sceneName);
    // Pads the name to its full length, 5 bytes after a name of 3, so the start scene begins at
    // byte 24. A longer name would make this subtraction wrap.
    writer.Append(Bytes(kLongestName - sceneName.size()));
    writer.Append(startScene);
    writer.Append(records);
    return writer.Take();
}

ByteView ReplayFile::StartImage() const {
    // The view may point into `startScene`, so it must not outlive this object or a change of that
    // field.
    return startScene.empty() ? SceneFile::Presave(sceneName) : ByteView(startScene);
}

}  // namespace kv
