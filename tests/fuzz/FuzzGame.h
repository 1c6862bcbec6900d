#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/core/Bytes.h"
#include "platform/core/Log.h"
#include "platform/storage/Files.h"
#include "support/BuildScene.h"

// What the fuzz targets share. Each target is a program of its own: it takes its input as the game would find one of
// its files, and whatever the reader accepts goes on into the running game, so that odd but accepted data is played
// too.
namespace kv::fuzz {

/// The game, made on the first call and kept for the whole run: no display, a fixed clock, the build scene open.
BuildScene& Game();

/// Keeps the log of one input from the screen, unless KORVALIN_VERBOSE is set, to look into a finding.
class Quiet {
public:
    Quiet();

private:
    std::optional<LogCapture> capture;
};

/// The game's own damage checks count as faults here: they end the run, with what broke, as any crash does.
void Require(bool holds, const char* what);

[[nodiscard]] inline ByteView Input(const std::uint8_t* data, std::size_t size) {
    return {data, size};
}

}  // namespace kv::fuzz
