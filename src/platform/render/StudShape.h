#pragma once

#include "platform/render/Mesh.h"

/// The triangles that a stud vertex stands for, from the roundest (detail 0) to none at all.
namespace kv::StudShape {

inline constexpr int kDetails = 6;
inline constexpr int kHidden = kDetails - 1;

/// The cheapest detail that looks right for a stud whose radius covers that many pixels.
[[nodiscard]] int DetailFor(float radiusInPixels);

/// The radius of the mesh's first stud, after which its detail is chosen; 0 if it has none.
[[nodiscard]] float LeadRadius(const Mesh& mesh);
/// The detail for a stud of a mesh whose lead stud, `leadRadius` wide, was given `detail`. A smaller one, such as a
/// wheel's bolt beside its hub, needs fewer sides; it is never made finer, and drawn whenever the lead stud is.
[[nodiscard]] int DetailBeside(int detail, const Vertex& stud, float leadRadius);

void Append(const Vertex& stud, int detail, std::vector<Vertex>& vertices, std::vector<std::uint32_t>& triangles);

}  // namespace kv::StudShape
