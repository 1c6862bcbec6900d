#pragma once

#include <string_view>

/// The part of start-up that only the upgrade scene has.
namespace kv::Workshop {

/// Puts the career car on the stand, as last saved or else as built in, and frames it.
void PlaceCar(std::string_view name);

}  // namespace kv::Workshop
