/*
 * Stores the input as the preferences file, visits both hubs with it, then changes a value and
 * checks that the file written back can be read.
 */
#include "fuzz/FuzzGame.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/WriteQueue.h"

// The preferences, as both hubs and the settings read them, and as a change writes them back.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kv;
    BuildScene& game = fuzz::Game();
    const fuzz::Quiet quiet;
    const std::string path = Files::DataFolder() + "/preferences.json";
    // Must go before the load, since its presence afterwards is the sign of a refused file.
    Files::Remove(Files::DamagedPath(path));
    Files::Write(path, fuzz::Input(data, size));
    Preferences::Load();
    if (Files::Exists(Files::DamagedPath(path))) return 0;

    for (const char* hub : {"StartMenu", "RaceMenu"}) {
        Scene::Load(hub);
        game.RunFor(1.5);
    }
    Preferences::SetInt("gem", Preferences::GetInt("gem") + 1);
    Preferences::Save();
    // Waits for the queued write. Without it the load below could still read the input instead of
    // the new file.
    WriteQueue::Finish();
    Preferences::Load();
    fuzz::Require(!Files::Exists(Files::DamagedPath(path)), "the written preferences could not be read");
    fuzz::Require(game.Open(), "the build scene did not open again");
    return 0;
}
