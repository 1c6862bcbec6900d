#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/Piece.h"

/// The player's edits of the career cars, one file a car.
namespace kv::SavedCar {

[[nodiscard]] std::string Path(std::string_view name);
/// None when the car was never saved or its file cannot be read; such a file is left as it is.
[[nodiscard]] std::optional<PieceNetwork> Load(std::string_view name);
/// Writes the car together with the brick inventory, from which its bricks came: both or neither. An unreadable
/// earlier file of the car is set aside first.
bool Save(std::string_view name, const PieceNetwork& car);
void Delete(std::string_view name);

}  // namespace kv::SavedCar
