/*
 * Reads a script from a file or from standard input and hands it line by line to PlayLine, with
 * one Driver shared by the whole run. The command line options are bound to locals of main, and
 * the callback given to RunProgram reads them to set up that Driver. The first line that throws
 * ScriptError ends the run with a failure code, so later lines are not played.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "app/CommandLine.h"
#include "drive/Driver.h"
#include "drive/Vocabulary.h"

namespace kv::drive {
namespace {

int Play(Driver& driver, std::istream& script) {
    int number = 0;
    for (std::string text; std::getline(script, text);) {
        ++number;
        try {
            PlayLine(driver, Arguments(text));
        } catch (const ScriptError& error) {
            fmt::print(stderr, "korvalin-drive: line {}: {}: {}\n", number, text, error.what());
            return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
}

std::string ListLines() {
    std::string list = "Lines (see tools/drive/README.md):";
    // The table is a std::map, so the names come out sorted, whatever order they were added in.
    for (const auto& [name, play] : Line::All()) list += ' ' + name;
    return list;
}

}  // namespace
}  // namespace kv::drive

int main(int argc, char** argv) {
    kv::Options options;
    bool noRender = false;
    std::optional<float> dpi;
    std::string scriptFile;
    const kv::ProgramDescription description{
        .name = "korvalin-drive",
        .summary = "Plays the game from a script, with no display and on a fixed clock.",
        .addOptions =
            [&](CLI::App& commandLine) {
                kv::AddGameOptions(commandLine, options);
                commandLine.add_option("--seed", options.engine.seed, "Of the game's random numbers");
                commandLine.add_option("--dpi", dpi, "The screen's density, to play as a phone")
                    ->check(CLI::Range(1, 1000));
                commandLine.add_flag("--no-render", noRender, "Draw nothing at all");
                commandLine.add_option("script", scriptFile, "Standard input when left out")->check(CLI::ExistingFile);
                commandLine.footer(kv::drive::ListLines());
            },
    };
    return kv::RunProgram(description, argc, argv, [&] {
        options.engine.display = noRender ? kv::Display::None : kv::Display::Offscreen;
        kv::drive::Driver driver(options, dpi);
        if (scriptFile.empty()) return kv::drive::Play(driver, std::cin);
        std::ifstream file(scriptFile);
        // A file can pass the ExistingFile check and still not open, for lack of permission for
        // instance.
        if (!file) throw kv::StartupError("cannot read " + scriptFile);
        return kv::drive::Play(driver, file);
    });
}
