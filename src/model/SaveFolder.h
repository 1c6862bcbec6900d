#pragma once

#include <string>
#include <string_view>

/// Where the player's files lie. Writing a file makes its folder.
namespace kv::SaveFolder {

/// The data folder that the game runs with, which the first use also stores in the preference "SaveFolder". No closing
/// slash.
[[nodiscard]] std::string Root();
/// A file among the scenes, replays and cars: "<root>/Save/<file>".
[[nodiscard]] std::string SavePath(std::string_view file);
/// A file of the user model slots: "<root>/UPrefs/<file>".
[[nodiscard]] std::string UserModelPath(std::string_view file);

}  // namespace kv::SaveFolder
