#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Geometry.h"

namespace kv {
class Fields;
struct Resource;
}  // namespace kv

namespace kv::bake {

/// What model text needs to know of a brick type.
struct BrickType {
    std::string key;
    std::string folder;
    std::string name;
    Bounds block;                ///< The size that it is placed by, in the brick's space.
    std::vector<Bounds> solids;  ///< Round each collider, studs included.
    bool rotor = false;
    std::string mirrorKey;
    int mirrorTurn = 0;

    void Describe(Fields& fields);
};

/// Every brick type by its key, as the brick step leaves it in the store.
struct BrickIndex {
    static constexpr const char* kPath = "Catalogue/Index";

    std::vector<BrickType> types;

    /// Throws DataError when the store has none.
    [[nodiscard]] static const BrickIndex& Get();
    [[nodiscard]] static std::shared_ptr<BrickIndex> Decode(const Resource& resource);
    void Describe(Fields& fields);

    /// Null for an unknown key.
    [[nodiscard]] const BrickType* Find(std::string_view key) const;
};

}  // namespace kv::bake
