/*
 * Plays and edits the game by program, and copies the files that result into one folder for each
 * target. Corpus does the copying, and each Keep function prepares the state for its targets
 * first. The shop and ghost inputs are encoded in memory and put there directly. All steps share
 * one game and run in a fixed order, with the settings after the steps that play scenes, so that
 * the changed preferences come too late to affect those.
 */
#include <fmt/core.h>

#include <filesystem>
#include <fstream>

#include "editor/Keymap.h"
#include "history/RandomEditor.h"
#include "history/SaveLoadGame.h"
#include "model/BrickList.h"
#include "model/LibraryBrick.h"
#include "model/SaveFolder.h"
#include "model/SavedCar.h"
#include "platform/core/Assert.h"
#include "platform/storage/Preferences.h"
#include "support/BuildScene.h"
#include "ui/career/ShopStock.h"
#include "ui/palette/UserPrefabItems.h"
#include "vehicles/timing/GhostRun.h"

// Writes the first inputs of each fuzz target: files that the game itself has just written, one folder a target.
namespace kv {
namespace {

namespace fs = std::filesystem;

constexpr int kEdits = 120;

class Corpus {
public:
    explicit Corpus(fs::path root) : root(std::move(root)) {}

    /// Copies a file that the game wrote.
    void Keep(const std::string& target, const std::string& name, const std::string& path) const {
        // A file that could not be read stops the program here, instead of leaving an empty input
        // behind.
        Put(target, name, Files::Read(path).value());
    }

    void Put(const std::string& target, const std::string& name, ByteView bytes) const {
        fs::create_directories(root / target);
        // Binary mode keeps line-end bytes as they are. The stream is a temporary, so the file is
        // closed at the end of the statement.
        std::ofstream(root / target / name, std::ios::binary) << AsText(bytes);
    }

private:
    fs::path root;
};

/// Slots 1 and 2: random edits on the small test level, and on a built-in one with terrain and buildings.
void KeepSlots(BuildScene& game, const Corpus& corpus) {
    for (const auto& [slot, level] : {std::pair{1, "small"}, {2, "village"}}) {
        // The work is done inside the assertion, so KV_ASSERT has to evaluate its argument in each
        // kind of build.
        KV_ASSERT(game.Open(level));
        RandomEditor editor(slot);
        for (int edit = 0; edit < kEdits; ++edit) editor.Edit();
        KV_ASSERT(BuildScene::Save(slot));
        const SlotFiles files(slot);
        corpus.Keep("scene", level, files.scene);
        corpus.Keep("replay", level, files.replay);
    }
}

void KeepCareer(BuildScene& game, const Corpus& corpus) {
    KV_ASSERT(game.OpenUpgrade("acar2"));
    for (int gift = 0; gift < 3; ++gift) LibraryBrick::AddDefaultBricks();
    KV_ASSERT(SaveLoadGame::SaveCar("acar2"));
    corpus.Keep("car", "acar2", SavedCar::Path("acar2"));
    corpus.Keep("inventory", "gifts", SaveFolder::SavePath("lib.data"));
    corpus.Put("shop", "offers", ShopStock::AsFile(ShopStock::Draw(*BrickList::Load(), 3)).content);
}

// Slot 3 is written here from a spawned brick. Slots 0 to 2 must already be there after
// CopyResource(), or Keep() fails on them.
void KeepUserSlots(BuildScene& game, const Corpus& corpus) {
    KV_ASSERT(game.Open());
    UserPrefabItems::CopyResource();
    UserPrefabItemDetail(3, {}).Save(BuildScene::Spawn({5.5f, BuildScene::kRestingBrick, 5.5f}));
    for (int slot = 0; slot <= 3; ++slot) {
        corpus.Keep("user-slot", std::to_string(slot), SaveFolder::UserModelPath(fmt::format("{}.data", slot)));
    }
}

void KeepSettings(const Corpus& corpus) {
    Keymap keymap;
    keymap.Save();
    // Both variants go through the same path, so this one has to be copied before the second save
    // replaces it.
    corpus.Keep("key-bindings", "defaults", Keymap::GetFilePath());
    keymap.connect = KeyCode::Keypad5;
    keymap.undo = KeyCode::F1;
    keymap.Save();
    corpus.Keep("key-bindings", "changed", Keymap::GetFilePath());

    for (const char* key : {"Tut1", "UPrefs", "firstgo", "LockCount", "Lockvillage", "acar3", "MapWin0", "rated"}) {
        Preferences::SetInt(key, 1);
    }
    Preferences::SetInt("gem", 250);
    Preferences::SetInt("shared40", 101);
    Preferences::SetFloat("moveSpeed", 0.25f);
    Preferences::SetFloat("soundVolume", 0.5f);
    Preferences::SetString("SaveFolder", SaveFolder::Root());
    Preferences::Save();
    // The save is queued, so the file on disk is complete only after this.
    WriteQueue::Finish();
    corpus.Keep("preferences", "career", Files::DataFolder() + "/preferences.json");
}

void KeepGhost(const Corpus& corpus) {
    using VehicleBehaviour::GhostData;
    VehicleBehaviour::GhostRun run{.duration = 2, .freq = 10, .score = 12};
    // Two seconds at 10 samples a second make 20 steps and so 21 samples. At speed 10 each step
    // covers one unit, which is why the sample number serves as the position. Boost is on from
    // sample 11.
    for (int sample = 0; sample <= 20; ++sample) {
        const float along = static_cast<float>(sample);
        run.data.push_back({.position = {15.5f, 1, along}, .speed = {0, 0, 10}, .throttle = 1, .boost = sample > 10});
    }
    corpus.Put("ghost", "straight", run.Encode());
}

}  // namespace
}  // namespace kv

int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "Writes the fuzz targets' first inputs: korvalin-fuzz-seeds FOLDER\n");
        return 2;
    }
    const kv::Corpus corpus(argv[1]);
    kv::BuildScene game;
    kv::KeepSlots(game, corpus);
    kv::KeepCareer(game, corpus);
    kv::KeepUserSlots(game, corpus);
    kv::KeepSettings(corpus);
    kv::KeepGhost(corpus);
    return 0;
}
