#pragma once

#include <optional>
#include <string>

#include "platform/math/Rotation.h"

/// The rotation that the player last gave a loose brick of each type; the next one from the palette starts with it.
namespace kv::DataPieceObject {

/// `fullname` is the template's folder and name, with nothing between them.
void SetRotation(const std::string& fullname, Quat rotation);
[[nodiscard]] std::optional<Quat> GetRotation(const std::string& fullname);

}  // namespace kv::DataPieceObject
