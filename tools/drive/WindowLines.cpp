#include <array>
#include <utility>

#include "drive/Driver.h"
#include "drive/Vocabulary.h"

namespace kv::drive {
namespace {

using enum WindowEvent::Kind;

constexpr std::array<std::pair<std::string_view, WindowEvent::Kind>, 3> kChanges{{
    {"close", Close},
    {"minimise", Hidden},
    {"restore", Shown},
}};

/// What the window manager does: its close button, or the window minimised and brought back.
void ChangeWindow(Driver& driver, Arguments& words) {
    const std::string word = words.Word();
    for (const auto& [name, kind] : kChanges) {
        if (name == word) return driver.Send(WindowEvent{kind});
    }
    throw ScriptError("the window can only close, minimise or restore");
}

const Line window("window", ChangeWindow);

}  // namespace
}  // namespace kv::drive
