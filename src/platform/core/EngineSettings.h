#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace kv {

enum class Display {
    None,       ///< Nothing is drawn and no graphics library is touched.
    Offscreen,  ///< Draws without a window.
    Window,
};

struct EngineSettings {
    Display display = Display::None;
    int width = 1280;  ///< Pixels.
    int height = 720;
    std::string storeFile;   ///< The resource store; empty to start with none.
    std::string dataFolder;  ///< Where saves and preferences live.
    std::uint64_t seed = 1;
    bool ads = true;  ///< False makes every ad fail to load.
};

/// The engine cannot start; the message is one line for the player.
class StartupError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

}  // namespace kv
