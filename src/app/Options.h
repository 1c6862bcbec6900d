#pragma once

#include <string>

namespace kv {

enum class Hub { Build, Career };

/// What the command line can set.
struct Options {
    Hub hub = Hub::Build;
    std::string dataFolder;  ///< Empty for the user's own.
    int width = 1280;        ///< Pixels.
    int height = 720;
    bool fullScreen = false;
    bool ads = true;  ///< Off, every ad fails to load.
};

}  // namespace kv
