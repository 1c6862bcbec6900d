#pragma once

#include <functional>

#include "app/Options.h"

namespace CLI {
class App;
}

namespace kv {

/// Adds the options that every program of the game takes.
void AddGameOptions(CLI::App& commandLine, Options& options);

/// Parses the command line, then runs `program` and gives its exit code. A bad option, or anything that keeps the game
/// from starting, is one line on standard error and a failure.
int RunProgram(CLI::App& commandLine, int argc, char** argv, const std::function<int()>& program);

}  // namespace kv
