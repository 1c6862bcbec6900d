#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/Resources.h"

/// The bake starts with every asset in the resource store as it was written. Each step then turns descriptions into
/// what the game loads, with Resources::Put, and fails by throwing DataError or by logging an error.
namespace kv::bake {

/// Puts every file in and under the folder into the store.
void ReadAssets(const std::string& folder);
/// Takes the entries of one kind out of the store, in path order: a description does not ship.
[[nodiscard]] std::vector<Resource> TakeSources(std::string_view kind);

/// Each "font.txt" names an installed font and each "icons.txt" its list of icons: they are copied into the store.
void BakeFonts();

/// Each "sound.json" becomes a clip.
void BakeSounds();

/// Each "bricks.txt" becomes brick types; the palette and the lists of types follow. See bricks/BrickText.h.
void BakeBricks();

/// Joins the bricks of each "model.txt", for the steps that place them. See models/ModelText.h.
void CheckModels();
/// Each "car.txt" becomes a career car: its template and its list of bricks. See models/CarText.h.
void BakeCars();
/// Each "slot.txt", which is model text, fills the next built-in user model slot with a record and a picture.
/// A first line "view YAW" says which way the picture's camera looks.
void BakeUserModels();
/// Each "level.txt" becomes a built-in scene. See models/SceneText.h.
void BakeLevels();
/// Each "track.txt" becomes a built-in scene and its race set-up. See tracks/Track.h.
void BakeTracks();
/// Takes the models' texts out of the store, once no step needs them.
void DropModels();

/// Each "tiles.json" becomes a TileSet with its templates and meshes.
void BakeTiles();

/// Builds every template and scene once, without running it.
void CheckTemplates();

}  // namespace kv::bake
