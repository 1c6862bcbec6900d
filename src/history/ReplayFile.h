#pragma once

#include <optional>
#include <string>

#include "history/ActionHistory.h"
#include "platform/core/Bytes.h"

namespace kv {

/// A slot's recorded history. On disk: a header of 24 bytes, the start scene, then the records, oldest first.
struct ReplayFile {
    static constexpr std::size_t kHeaderSize = 24;
    static constexpr std::size_t kLongestName = 8;

    std::int32_t actionCount = 0;
    std::int32_t pieceCount = 0;  ///< The id count of the scene that was saved with the last records.
    std::string sceneName;
    Bytes startScene;  ///< A scene image; empty when the replay starts at the built-in scene `sceneName`.
    Bytes records;

    /// Checks the whole file, and hands its actions to `actions`. None, with the reason logged, when it is damaged.
    [[nodiscard]] static std::optional<ReplayFile> Read(ByteView bytes, ActionHistory::List& actions);
    void Append(const ActionHistory::List& actions);
    [[nodiscard]] Bytes GetBytes() const;
    /// The image of the scene that the first action starts from.
    [[nodiscard]] ByteView StartImage() const;
};

}  // namespace kv
