/*
 * Loads the shop's catalogue from a resource, with Describe naming the fields to read.
 */
#include "model/BrickList.h"

#include "platform/scene/Fields.h"

namespace kv {

// The value factor is left out, so it is not read with the item and starts at 1.
void BrickShopItem::Describe(Fields& fields) {
    fields.Required("folder", folder);
    fields.Required("name", name);
}

std::shared_ptr<BrickList> BrickList::Load() {
    return Resources::Load<BrickList>("Buildscene/BrickList");
}

std::shared_ptr<BrickList> BrickList::Decode(const Resource& resource) {
    return DecodeDescribed<BrickList>(resource);
}

void BrickList::Describe(Fields& fields) {
    fields.Required("items", items);
}

}  // namespace kv
