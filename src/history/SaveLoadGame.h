#pragma once

#include <string>

namespace kv {

/// The three files of a save slot.
struct SlotFiles {
    explicit SlotFiles(int slot);

    std::string scene;
    std::string replay;
    std::string thumbnail;
};

namespace SaveLoadGame {

inline constexpr int kNoSlot = -1;

/// The running scene has edits that are not saved. Every action but a spawn and a drag sets this by itself.
[[nodiscard]] bool Dirty();
void SetDirty(bool dirty = true);

// These fade to the build scene.
void StartNewGame(std::string level);
void LoadGame(int slot);
void LoadReplay(int slot);

/// Saves the running scene, its history and a thumbnail through the write queue, and empties the history. If the write
/// fails, the old files stay, the history and the dirty flag come back, and the player is told.
void SaveLocalScene(int slot);

/// Saves the career car of the upgrade scene; every other brick goes back into the inventory, which is saved with it.
/// False when nothing could be written: the scene is then as it was, and the player has been told.
bool SaveCar(const std::string& name);

}  // namespace SaveLoadGame
}  // namespace kv
