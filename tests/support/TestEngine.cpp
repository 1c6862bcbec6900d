/*
 * Runs the real engine for tests, one frame at a time, on a temporary data folder. The settings
 * outlive the engine, so a restart builds a new engine from the same settings and then runs
 * StartUp again.
 */
#include "support/TestEngine.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "app/StartUp.h"
#include "platform/core/Assert.h"
#include "platform/storage/Resources.h"

namespace kv {

TempFolder::TempFolder() : path(std::filesystem::temp_directory_path() / "korvalin-test-XXXXXX") {
    // mkdtemp replaces the six X's in place, so path holds the real name from here on.
    KV_ASSERT(mkdtemp(path.data()) != nullptr);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

TestEngine::TestEngine(Display display, int width, int height) {
    settings.display = display;
    settings.width = width;
    settings.height = height;
    settings.storeFile = Resources::DefaultFile();
    settings.dataFolder = folder.Path();
    Restart();
}

void TestEngine::RunFrames(int count, double seconds) {
    for (int i = 0; i < count; ++i) engine->RunFrame(seconds);
}

void TestEngine::RunFor(double seconds) {
    // Rounded, not cut off: 0.3 seconds are 9 frames even if the division lands just below 9.
    RunFrames(static_cast<int>(std::lround(seconds / kFrame)));
}

void TestEngine::Restart() {
    // The old engine must be gone before the new one is built; assigning alone would build the new
    // one first.
    engine.reset();
    engine = std::make_unique<Engine>(settings);
    StartUp();
}

void TestEngine::Stop() {
    engine.reset();
}

void TestEngine::RestartIn(std::string dataFolder) {
    settings.dataFolder = std::move(dataFolder);
    Restart();
}

void PutAsset(std::string path, std::string kind, std::string_view text) {
    Resources::Put({std::move(path), std::move(kind), ToBytes(text)});
}

}  // namespace kv
