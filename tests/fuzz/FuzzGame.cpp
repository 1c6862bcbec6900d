#include "fuzz/FuzzGame.h"

#include <fmt/core.h>

#include <cstdlib>

namespace kv::fuzz {

BuildScene& Game() {
    // Never destroyed: the process ends with the run, and tearing the engine down there would only cost time.
    static BuildScene* const game = new BuildScene();
    return *game;
}

Quiet::Quiet() {
    if (std::getenv("KORVALIN_VERBOSE") == nullptr) capture.emplace();
}

void Require(bool holds, const char* what) {
    if (holds) return;
    fmt::print(stderr, "The game failed: {}\n", what);
    std::abort();
}

}  // namespace kv::fuzz
