#pragma once

#include <optional>
#include <vector>

#include "history/BinaryLocalScene.h"
#include "history/ReplayFile.h"
#include "platform/storage/WriteQueue.h"

namespace kv {

/// Where the running scene came from, and the replay that leads up to its last save. A save writes that replay whole
/// from memory, so it does not matter what has become of the files meanwhile.
class SlotSession {
public:
    explicit SlotSession(ActionHistory& history) : history(history) {}

    /// The scene that GameManager's mode, slot and level ask for; none, with the reason logged, when there is none.
    /// For a replay the recorded actions go to the redo list, the oldest on top.
    [[nodiscard]] std::optional<BinaryLocalScene> LoadSave();
    /// Some of the loaded scene could not be made, so a save would lose it for good.
    void NoteLostBricks();

    void Save(int slot, WriteQueue::Completion done);
    /// Returns once no save is under way.
    void AwaitSave() const;

private:
    std::optional<BinaryLocalScene> LoadGame(int slot);
    std::optional<BinaryLocalScene> LoadReplay(int slot);
    std::optional<BinaryLocalScene> NewGame(const std::string& level);
    void ContinueReplay(const std::string& path, const BinaryLocalScene& scene);
    void RestartReplay(const std::string& level, ByteView startScene);
    [[nodiscard]] std::vector<FileChange> RescuedCopies(int slot) const;

    void OnSaved(bool written);

    /// What holds once the save under way has been written.
    struct Saving {
        int slot;
        ReplayFile replay;
        int scoreTerrain;
        int scoreConnect;
    };
    /// A loaded file.
    struct Source {
        std::string path;
        Bytes bytes;
        bool damaged = false;  ///< Then it is copied aside before a save replaces it.
    };

    ActionHistory& history;
    ReplayFile replay;
    Source sceneSource;
    Source replaySource;
    std::optional<Saving> saving;
};

}  // namespace kv
