/*
 * Bakes an asset folder into one store file. main starts an offscreen engine, registers the
 * components, reads the assets, runs the steps in table order and packs the resources only if all
 * of them succeeded. It returns 2 for wrong arguments and 1 for a failed bake.
 */
#include <chrono>
#include <filesystem>
#include <fstream>

#include "app/ComponentTables.h"
#include "bake/Steps.h"
#include "platform/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/DataNode.h"

namespace kv::bake {
namespace {

namespace fs = std::filesystem;

struct Step {
    const char* name;
    void (*run)();
};

/// In order: a step may load what the steps before it made.
constexpr Step kSteps[] = {
    {"fonts", BakeFonts},
    {"sounds", BakeSounds},
    {"tiles", BakeTiles},
    {"bricks", BakeBricks},
    {"models", CheckModels},
    {"cars", BakeCars},
    {"user models", BakeUserModels},
    {"levels", BakeLevels},
    {"tracks", BakeTracks},
    {"model texts", DropModels},
    {"templates", CheckTemplates},
};

bool RunSteps() {
    using Clock = std::chrono::steady_clock;
    for (const Step& step : kSteps) {
        const Clock::time_point start = Clock::now();
        step.run();
        Log::Info("{}: {} ms", step.name, (Clock::now() - start) / std::chrono::milliseconds(1));
        // A step can fail by logging an error without throwing, so the count is checked before the
        // next step builds on its results.
        if (Log::ErrorCount() > 0) return false;
    }
    return true;
}

void WriteStore(const std::string& target) {
    const Bytes store = Resources::Pack();
    const std::string temporary = target + ".new";
    // The bytes go to a side file first, so a failed write leaves the old store as it was. The
    // flush brings write errors out in this test, and the stream is closed before the rename.
    if (!(std::ofstream(temporary, std::ios::binary) << AsText(store) << std::flush)) {
        throw DataError("cannot write " + temporary);
    }
    fs::rename(temporary, target);
}

}  // namespace
}  // namespace kv::bake

int main(int argc, char** argv) {
    using namespace kv;
    if (argc != 3) {
        Log::Error("usage: korvalin-bake ASSET_FOLDER STORE_FILE");
        return 2;
    }
    try {
        const Engine engine({.display = Display::Offscreen, .width = 64, .height = 64});
        RegisterComponents();
        bake::ReadAssets(argv[1]);
        if (!bake::RunSteps()) return 1;
        bake::WriteStore(argv[2]);
        return 0;
    } catch (const std::runtime_error& error) {
        Log::Error("{}", error.what());
        return 1;
    }
}
