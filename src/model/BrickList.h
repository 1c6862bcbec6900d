#pragma once

#include <memory>
#include <string>
#include <vector>

namespace kv {

class Fields;
struct Resource;

/// One brick type on sale.
struct BrickShopItem {
    std::string folder;
    std::string name;
    float heso = 1;  ///< The value factor of the latest draw.

    void Describe(Fields& fields);
};

/// The shop's catalogue: every brick type.
struct BrickList {
    std::vector<BrickShopItem> items;

    [[nodiscard]] static std::shared_ptr<BrickList> Load();
    [[nodiscard]] static std::shared_ptr<BrickList> Decode(const Resource& resource);
    void Describe(Fields& fields);
};

}  // namespace kv
