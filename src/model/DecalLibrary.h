#pragma once

#include <memory>
#include <string>
#include <vector>

namespace kv {

class Texture;

/// The decal pictures: the resources "Decal/<group>/<name>", both sorted by name.
namespace DecalLibrary {

constexpr int kGroupSize = 512;  ///< A decal's id is its group's place times this, plus its own place.

struct Decal {
    int id;  ///< 0, which removes the decal, for the first of every group.
    std::string path;
};

struct Group {
    std::string name;
    std::vector<Decal> decals;
};

[[nodiscard]] const std::vector<Group>& Groups();
/// Null for 0 and for an id that names no decal.
[[nodiscard]] std::shared_ptr<Texture> GetDecalId(int id);

}  // namespace DecalLibrary
}  // namespace kv
