#pragma once

#include "platform/Engine.h"

namespace kv {

enum class Hub { Build, Career };

/// How the game is to start.
struct Options {
    Hub hub = Hub::Build;
    bool fullScreen = false;
    EngineSettings engine;  ///< An empty data folder or store file stands for the usual one.
};

}  // namespace kv
