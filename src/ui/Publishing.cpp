/*
 * Provides the publisher's settings from an asset, decoded by the field names that Describe lists.
 */
#include "ui/Publishing.h"

#include "platform/scene/Fields.h"

namespace kv {

Publishing Publishing::Load() {
    const auto settings = Resources::Load<Publishing>("Shell/Publishing");
    // Without the asset the caller gets empty strings, so no null needs handling.
    return settings ? *settings : Publishing();
}

std::shared_ptr<Publishing> Publishing::Decode(const Resource& resource) {
    return DecodeDescribed<Publishing>(resource);
}

void Publishing::Describe(Fields& fields) {
    fields("storeLink", storeLink);
    fields("bannerUnit", bannerUnit);
    fields("rewardedUnit", rewardedUnit);
}

}  // namespace kv
