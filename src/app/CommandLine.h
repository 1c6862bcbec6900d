#pragma once

#include <functional>
#include <string>

#include "app/Options.h"

namespace CLI {
class App;
}

namespace kv {

/// Adds the options that every program of the game takes.
void AddGameOptions(CLI::App& commandLine, Options& options);

/// What a program says of itself, and the options it takes.
struct ProgramDescription {
    std::string name;
    std::string summary;
    std::function<void(CLI::App&)> addOptions;
};

/// Reads the command line as `description` says, then runs `program` and gives its exit code. A bad option, or
/// anything that keeps the program from starting or stops it, is one line on standard error and a failure.
int RunProgram(const ProgramDescription& description, int argc, char** argv, const std::function<int()>& program);

}  // namespace kv
