#pragma once

#include <string>

#include "platform/storage/WriteQueue.h"

namespace kv {

/// The three files of a save slot.
struct SlotFiles {
    explicit SlotFiles(int slot);

    std::string scene;
    std::string replay;
    std::string thumbnail;
};

namespace SaveLoadGame {

/// The running scene has edits that are not saved. Every action but a spawn and a drag sets this by itself.
[[nodiscard]] bool Dirty();
void SetDirty(bool dirty = true);

// These fade to the build scene.
void StartNewGame(std::string level);
void LoadGame(int slot);
void LoadReplay(int slot);

/// Saves the running scene, its history and a thumbnail through the write queue. Once they are written the history
/// is emptied. If that fails the old files and the history stay, the scene is dirty, and the player is told.
void SaveLocalScene(int slot, WriteQueue::Completion done = {});

/// Tells the player that something they saved was not, in the words of a failed save.
void ReportFailure();

/// Saves the career car of the upgrade scene; every other brick goes back into the inventory, which is saved with it.
/// False when nothing could be written: the scene is then as it was, and the player has been told.
bool SaveCar(const std::string& name);

}  // namespace SaveLoadGame
}  // namespace kv
