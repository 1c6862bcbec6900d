#pragma once

namespace kv::SaveLoadState {

/// How the next build scene is opened, or what the save-slot screen is for.
enum class Mode { LoadGame, SaveGame, Replay, NewGame };

}  // namespace kv::SaveLoadState
