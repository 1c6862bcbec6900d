#pragma once

#include <optional>
#include <string_view>

#include "model/Bricks.h"
#include "model/Piece.h"

namespace kv {

class PieceNetworkObject;

/// Makes bricks, models and cars from their records. Needs neither a scene hub nor a display; where there is a hub,
/// what is made enters its Tracker.
namespace ResourcesManager {

/// A loose brick; a record without an id gets a new one. A type that does not exist is logged and gives null.
PieceObject* SpawnPiece(const Piece& record);
/// A brick only to be drawn: it has no id and is never saved.
PieceObject* SpawnPiece_Temp(const Piece& record);

/// A tile record takes the tile at its id in `tiles`. A record that yields no brick is left out alone, with its
/// connections; null when none is left.
PieceNetworkObject* SpawnNetwork(const PieceNetwork& record, const Bricks& tiles = {});

/// The car on its template "PreCar/<name>", with the player's saved bricks where they fit the template, else the
/// built-in ones. Null when there is no such template.
PieceNetworkObject* LoadRaceCar(std::string_view name);
/// The same with `edit` in place of the saved file.
PieceNetworkObject* LoadRaceCar(std::string_view name, const std::optional<PieceNetwork>& edit);

/// The built-in car: "PreCar/<name>_f", else the template's own record; none when there is no such car.
[[nodiscard]] std::optional<PieceNetwork> LoadPreCarPieceNetwork(std::string_view name);
/// The built-in car as a plain, centred model.
PieceNetworkObject* LoadCar_NoVehicle(std::string_view name);
PieceNetworkObject* SpawnCar_NoVehicle(const PieceNetwork& record);

}  // namespace ResourcesManager
}  // namespace kv
