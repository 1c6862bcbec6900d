#pragma once

#include "platform/render/Mesh.h"

/// The triangles that a stud vertex stands for, from the roundest (detail 0) to none at all.
namespace kv::StudShape {

inline constexpr int kDetails = 6;
inline constexpr int kHidden = kDetails - 1;

/// The cheapest detail that looks right for a stud whose radius covers that many pixels.
[[nodiscard]] int DetailFor(float radiusInPixels);

void Append(const Vertex& stud, int detail, std::vector<Vertex>& vertices, std::vector<std::uint32_t>& triangles);

}  // namespace kv::StudShape
