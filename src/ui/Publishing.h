#pragma once

#include <memory>
#include <string>

namespace kv {

class Fields;
struct Resource;

/// What a publisher fills in: the asset "Shell/Publishing".
struct Publishing {
    std::string storeLink;  ///< Empty while the game has no store page.
    std::string bannerUnit;
    std::string rewardedUnit;

    [[nodiscard]] static Publishing Load();
    [[nodiscard]] static std::shared_ptr<Publishing> Decode(const Resource& resource);
    void Describe(Fields& fields);
};

}  // namespace kv
