/*
 * Loads the palette's categories from a resource, with the Describe methods naming the fields of
 * each level: the list, its categories and their types.
 */
#include "model/BrickCategories.h"

#include "platform/scene/Fields.h"

namespace kv {

void BrickCategories::Type::Describe(Fields& fields) {
    fields.Required("folder", folder);
    fields.Required("name", name);
}

void BrickCategories::Category::Describe(Fields& fields) {
    fields.Required("name", name);
    fields.Required("icon", icon);
    // The only field not marked as required; its member starts at 0.
    fields("color", color);
    fields.Required("types", types);
}

std::shared_ptr<BrickCategories> BrickCategories::Load() {
    return Resources::Load<BrickCategories>("Buildscene/BrickCategories");
}

std::shared_ptr<BrickCategories> BrickCategories::Decode(const Resource& resource) {
    return DecodeDescribed<BrickCategories>(resource);
}

void BrickCategories::Describe(Fields& fields) {
    fields.Required("categories", categories);
}

}  // namespace kv
