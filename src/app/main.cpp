#include <CLI/CLI.hpp>
#include <random>

#include "app/CommandLine.h"
#include "app/Game.h"

int main(int argc, char** argv) {
    kv::Options options;
    options.engine.seed = std::random_device()();
    options.engine.display = kv::Display::Window;
    CLI::App commandLine("Build with toy bricks, then drive, fly and race what you built.", "korvalin");
    kv::AddGameOptions(commandLine, options);

    return kv::RunProgram(commandLine, argc, argv, [&] {
        kv::Game(options).Run();
        return EXIT_SUCCESS;
    });
}
