/*
 * Stores the input as the inventory file, reloads the library from it and takes each palette entry
 * out into the workshop, which must then still save.
 */
#include "fuzz/FuzzGame.h"
#include "history/SaveLoadGame.h"
#include "model/LibraryBrick.h"
#include "model/SaveFolder.h"
#include "ui/palette/LibraryItem.h"

// The career's brick inventory, in the workshop's palette; every kind of brick in it is taken out once.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kv;
    BuildScene& game = fuzz::Game();
    const fuzz::Quiet quiet;
    const std::string path = SaveFolder::SavePath("lib.data");
    Files::Write(path, fuzz::Input(data, size));
    // A damaged copy that exists after the reload means that the input was refused. One left by an
    // earlier input would end this run too early.
    Files::Remove(Files::DamagedPath(path));
    LibraryBrick::ReloadFromDisk();
    if (Files::Exists(Files::DamagedPath(path))) return 0;

    fuzz::Require(game.OpenUpgrade(), "the workshop did not open");
    Inventory palette;
    for (IGridItem* entry : palette.Reload()) {
        static_cast<void>(entry->sprite());
        entry->TakeOut({.point = {15.5f, 3, 15.5f}});
        game.RunFrames(2);
    }
    game.RunFor(1);
    fuzz::Require(SaveLoadGame::SaveCar("acar2"), "the workshop could not be saved");
    fuzz::Require(game.Open(), "the build scene did not open again");
    return 0;
}
