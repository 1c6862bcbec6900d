/*
 * Starts the game: RunProgram first calls addOptions, then parses into options, then runs the last
 * lambda. Both lambdas hold options by reference, which works because RunProgram returns before
 * main's locals end.
 */
#include <CLI/CLI.hpp>
#include <random>

#include "app/CommandLine.h"
#include "app/Game.h"

int main(int argc, char** argv) {
    kv::Options options;
    const kv::ProgramDescription description{
        .name = "korvalin",
        .summary = "Build with toy bricks, then drive, fly and race what you built.",
        .addOptions =
            [&](CLI::App& commandLine) {
                // Set before the parse, and no option in AddGameOptions overwrites the seed or the
                // display.
                options.engine.seed = std::random_device()();
                options.engine.display = kv::Display::Window;
                kv::AddGameOptions(commandLine, options);
            },
    };
    return kv::RunProgram(description, argc, argv, [&] {
        kv::Game(options).Run();
        return EXIT_SUCCESS;
    });
}
