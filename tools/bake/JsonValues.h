#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "platform/math/Geometry.h"

// For steps that write templates and tables.
namespace kv::bake {

using Json = nlohmann::ordered_json;

/// Rounded to four decimals, so that what is meant to be whole or equal is.
[[nodiscard]] double ToJson(float value);
[[nodiscard]] Json ToJson(Vec3 value);
[[nodiscard]] Json ToJson(const Bounds& box);

void PutJson(std::string path, std::string kind, const Json& value);

}  // namespace kv::bake
