/*
 * Loads what GameManager's mode asks for, and saves the running scene with a replay of how it came
 * about. Loading a game keeps the bytes of its files and the earlier replay in memory. Save
 * appends the undo list to a copy of that replay and queues the files as one batch. OnSaved makes
 * the copy current and empties the history, or marks the scene dirty after a failure, so a failed
 * save can be tried again from the same state.
 */
#include "history/SlotSession.h"

#include <algorithm>

#include "history/ActionManager.h"
#include "history/GallerySaver.h"
#include "history/SaveLoadGame.h"
#include "history/SceneFile.h"
#include "model/ByteConvert.h"
#include "model/GameManager.h"
#include "platform/core/Log.h"

namespace kv {
namespace {

constexpr int kThumbnailWidth = 360;
constexpr int kThumbnailHeight = 240;
constexpr int kThumbnailSamples = 4;

// The scene comes with the scores of the last load or save, and the undo list holds what was done
// since: one ConnectPM and two ConnectMM add 3 to scoreConnect. OnSaved stores the new scores and
// clears the list together, so no action counts twice.
void ApplyScore(BinaryLocalScene& scene, const ActionHistory::List& actions) {
    const auto countOn = [](std::int32_t& score) { score += score < INT32_MAX ? 1 : 0; };
    for (const auto& action : actions) {
        const Replay::ActionEnum code = action->Enum();
        if (Replay::IsTerrainAction(code)) countOn(scene.scoreTerrain);
        if (code == Replay::ActionEnum::ConnectPM || code == Replay::ActionEnum::ConnectMM) countOn(scene.scoreConnect);
    }
}

/// A bare header stands for no replay.
std::optional<Bytes> ReadReplayBytes(const std::string& path) {
    std::optional<Bytes> bytes = Files::Read(path);
    // Treated like a missing file, so it is not kept as a damaged one either.
    if (bytes && bytes->size() <= ReplayFile::kHeaderSize) bytes.reset();
    return bytes;
}

}  // namespace

std::optional<BinaryLocalScene> SlotSession::LoadSave() {
    switch (GameManager::mode()) {
        case SaveLoadState::Mode::LoadGame: return LoadGame(GameManager::SaveSlot());
        case SaveLoadState::Mode::Replay: return LoadReplay(GameManager::SaveSlot());
        case SaveLoadState::Mode::NewGame: return NewGame(GameManager::SceneName());
        case SaveLoadState::Mode::SaveGame: break;
    }
    return std::nullopt;
}

std::optional<BinaryLocalScene> SlotSession::LoadGame(int slot) {
    const SlotFiles files(slot);
    // The bytes are kept beyond decoding: they can become the start of a new replay, or be copied
    // aside if a save would lose bricks.
    sceneSource = {files.scene, Files::Read(files.scene).value_or(Bytes())};
    std::optional<BinaryLocalScene> scene = SceneFile::Read(sceneSource.bytes, files.scene);
    if (!scene) return std::nullopt;
    GameManager::SetSceneName(scene->scenename);
    ContinueReplay(files.replay, *scene);
    return scene;
}

void SlotSession::ContinueReplay(const std::string& path, const BinaryLocalScene& scene) {
    // The loaded scene serves as the start of a fresh replay unless the recorded one passes the
    // tests below.
    RestartReplay(scene.scenename, sceneSource.bytes);
    std::optional<Bytes> bytes = ReadReplayBytes(path);
    if (!bytes) return;

    ActionHistory::List actions;
    std::optional<ReplayFile> recorded = ReplayFile::Read(*bytes, actions);
    // A replay is of use just when its actions and its start scene can both be read. The decoded
    // actions themselves are not needed here.
    replaySource = {path, std::move(*bytes), !recorded || !SceneFile::Read(recorded->StartImage(), path)};
    // A readable replay with another count does not lead to this scene: 40 recorded against a
    // total of 42 keeps the fresh replay, without marking the file as damaged.
    if (!replaySource.damaged && recorded->pieceCount == scene.total) replay = std::move(*recorded);
}

void SlotSession::RestartReplay(const std::string& level, ByteView startScene) {
    replay = {.sceneName = level.substr(0, ReplayFile::kLongestName),
              .startScene = {startScene.begin(), startScene.end()}};
}

std::optional<BinaryLocalScene> SlotSession::LoadReplay(int slot) {
    const SlotFiles files(slot);
    const std::optional<Bytes> bytes = ReadReplayBytes(files.replay);
    if (!bytes) {
        Log::Warning("{} holds no replay", files.replay);
        return std::nullopt;
    }
    const std::optional<ReplayFile> recorded = ReplayFile::Read(*bytes, history.redo);
    if (!recorded) return std::nullopt;
    // Puts the oldest action at the back, which is the top of the redo list.
    std::ranges::reverse(history.redo);
    GameManager::SetSceneName(recorded->sceneName);
    return SceneFile::Read(recorded->StartImage(), files.replay);
}

std::optional<BinaryLocalScene> SlotSession::NewGame(const std::string& level) {
    const ByteView image = SceneFile::Presave(level);
    const bool headerCanNameIt = level.size() <= ReplayFile::kLongestName;
    // A level with a short enough name is stored by name alone. A longer one would be cut and no
    // longer lead to its level, so the image itself goes in.
    RestartReplay(level, headerCanNameIt ? ByteView() : image);
    std::optional<BinaryLocalScene> scene = SceneFile::Read(image, "The level " + level);
    if (scene) scene->scoreTerrain = scene->scoreConnect = 0;
    return scene;
}

void SlotSession::NoteLostBricks() {
    // Empty after a new game, where no loaded file could be lost.
    if (sceneSource.bytes.empty()) return;
    // The recorded actions lead to the scene as it was, not to what is left of it.
    sceneSource.damaged = replaySource.damaged = true;
    RestartReplay(GameManager::SceneName(), sceneSource.bytes);
}

std::vector<FileChange> SlotSession::RescuedCopies(int slot) const {
    std::vector<FileChange> copies;
    // Saving to another slot leaves the loaded files alone, so they need no copies. After a new
    // game the path is empty and matches no slot.
    if (SlotFiles(slot).scene != sceneSource.path) return copies;
    for (const Source* source : {&sceneSource, &replaySource}) {
        if (source->damaged && !source->bytes.empty())
            copies.push_back({Files::DamagedPath(source->path), source->bytes});
    }
    return copies;
}

void SlotSession::Save(int slot, WriteQueue::Completion done) {
    // Comes before the capture and before the undo list is read, so that scene, scores and replay
    // agree.
    history.Flush();
    BinaryLocalScene scene = SceneFile::Capture();
    ApplyScore(scene, history.undo);
    ReplayFile continued = replay;
    continued.Append(history.undo);
    // ContinueReplay compares this with the scene's total to tell whether the two files belong
    // together.
    continued.pieceCount = scene.total;

    const SlotFiles files(slot);
    std::vector<FileChange> changes = RescuedCopies(slot);
    changes.push_back({files.scene, ByteConvert::GetBytes(scene)});
    changes.push_back({files.replay, continued.GetBytes()});
    changes.push_back({files.thumbnail, GallerySaver::TakePhoto(kThumbnailWidth, kThumbnailHeight, kThumbnailSamples)});

    // Cleared now and not in OnSaved, so that a SetDirty made during the write outlasts a success.
    SaveLoadGame::SetDirty(false);
    saving = {slot, std::move(continued), scene.scoreTerrain, scene.scoreConnect};
    // Rescued copies stand ahead of the files that replace their originals. The manager may be
    // gone when the write ends, hence the handle; `done` is called either way.
    WriteQueue::Add(std::move(changes),
                    [manager = Handle(ActionManager::Instance()), done = std::move(done)](bool written) {
                        if (manager) manager->Session().OnSaved(written);
                        done(written);
                    });
}

void SlotSession::OnSaved(bool written) {
    if (written) {
        replay = std::move(saving->replay);
        history.ClearRedoStack();
        // The new replay already contains these actions; if they stayed, the next save would
        // append them again.
        history.undo.clear();
        GameManager::SetScores(saving->scoreTerrain, saving->scoreConnect);
        GameManager::SetSaveSlot(saving->slot);
    } else {
        SaveLoadGame::SetDirty();
    }
    // Done for both outcomes, since AwaitSave takes a value here for a save under way.
    saving.reset();
}

void SlotSession::AwaitSave() const {
    if (saving) WriteQueue::Finish();
}

}  // namespace kv
