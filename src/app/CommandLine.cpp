/*
 * Turns a command line into game options and an exit code. AddGameOptions only declares the
 * options; the callbacks it attaches run later, while RunProgram parses, and write straight into
 * the caller's Options, so that object must outlive the parse. The program runs after the parse
 * and therefore finds the options filled in. Errors from declaring, parsing or running travel as
 * exceptions to the handlers in RunProgram, which turn them into a message and an exit code.
 */
#include "app/CommandLine.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <charconv>

#include "platform/device/Window.h"

namespace kv {
namespace {

constexpr int kStartFailed = 1;
// Differs from kStartFailed so that a calling script can tell a bad option from a game that could
// not run.
constexpr int kBadUsage = 2;
constexpr int kLargestSide = 8192;

/// From the smallest window that opens: a smaller size would not be the one asked for.
int ReadSide(std::string_view text, int smallest) {
    int side = 0;
    const char* end = text.data() + text.size();
    // The number must use up the whole text: "720x2" stops at the x and is refused. Text without
    // digits, or a number too large for an int, leaves side at 0, which the lower bound refuses as
    // long as smallest is above 0.
    if (std::from_chars(text.data(), end, side).ptr != end || side < smallest || side > kLargestSide) {
        throw CLI::ValidationError("--size", fmt::format("expected WxH, from {}x{} to {}x{}", Window::kMinWidth,
                                                         Window::kMinHeight, kLargestSide, kLargestSide));
    }
    return side;
}

void ReadSize(std::string_view text, EngineSettings& settings) {
    const std::size_t cross = text.find('x');
    settings.width = ReadSide(text.substr(0, cross), Window::kMinWidth);
    // For "1280x720" cross is 4, which gives "1280" and "720". Without an x, npos + 1 would wrap
    // to 0 and "800" would serve as both width and height, so the height gets an empty text
    // instead.
    settings.height = ReadSide(cross != std::string_view::npos ? text.substr(cross + 1) : "", Window::kMinHeight);
}

}  // namespace

void AddGameOptions(CLI::App& commandLine, Options& options) {
    const auto add = [&](const char* name, const char* help, const std::function<void(const std::string&)>& read) {
        return commandLine.add_option_function<std::string>(name, read, help);
    };
    add("--hub", "Start in free building, or in the racing career", [&](const std::string& hub) {
        options.hub = hub == "career" ? Hub::Career : Hub::Build;
    })->check(CLI::IsMember({"build", "career"}));
    // An empty one would stand for the usual folder, where the player's own saves are.
    commandLine.add_option("--data-dir", options.engine.dataFolder, "Where saves and preferences live")
        ->type_name("DIR")
        ->check([](const std::string& folder) { return folder.empty() ? "expected a folder, not an empty path" : ""; });
    add("--size", "The window's size in pixels", [&](const std::string& size) {
        ReadSize(size, options.engine);
    })->type_name("WxH");
    commandLine.add_flag("--fullscreen", options.fullScreen, "Fill the screen");
    add("--ads", "Show the game's own placards as ads, or none", [&](const std::string& ads) {
        options.engine.ads = ads == "local";
    })->check(CLI::IsMember({"local", "off"}));
}

int RunProgram(const ProgramDescription& description, int argc, char** argv, const std::function<int()>& program) {
    try {
        CLI::App commandLine(description.summary, description.name);
        description.addOptions(commandLine);
        try {
            commandLine.parse(argc, argv);
        } catch (const CLI::Success& help) {
            // A request for help arrives as an exception too. CLI::Success derives from
            // ParseError, so it has to be caught here, before the outer handler reports it as a
            // bad option.
            return commandLine.exit(help);
        }
        return program();
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", description.name, error.what());
        return kBadUsage;
    } catch (const StartupError& error) {
        fmt::print(stderr, "{}: {}\n", description.name, error.what());
        return kStartFailed;
    } catch (const std::exception& error) {
        // CLI::ParseError is a std::exception as well, so this handler has to stay below it.
        fmt::print(stderr, "{}: stopped: {}\n", description.name, error.what());
        return kStartFailed;
    }
}

}  // namespace kv
