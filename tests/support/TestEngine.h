#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/Engine.h"

namespace kv {

/// A folder that is removed with everything in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    [[nodiscard]] const std::string& Path() const { return path; }

private:
    std::string path;
};

/// The real engine on a fixed clock, with the baked store, every component and a data folder of its own. No scene is
/// loaded.
class TestEngine {
public:
    static constexpr double kFrame = 1.0 / 30;

    explicit TestEngine(Display display = Display::None, int width = 1280, int height = 720);

    void RunFrames(int count, double seconds = kFrame);
    void RunFor(double seconds);
    /// As a new process would find things: only the data folder stays.
    void Restart();
    /// Ends the game as its process would end; until a restart, its files may be moved about.
    void Stop();
    /// A new process on another data folder.
    void RestartIn(std::string dataFolder);

    [[nodiscard]] const std::string& DataFolder() const { return settings.dataFolder; }

private:
    TempFolder folder;
    EngineSettings settings;
    std::unique_ptr<Engine> engine;
};

/// Adds a text asset to the store.
void PutAsset(std::string path, std::string kind, std::string_view text);

}  // namespace kv
