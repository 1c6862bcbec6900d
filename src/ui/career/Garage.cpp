/*
 * Reads the list of career cars from a data asset, anew on each call; every entry must have a name
 * and a title.
 */
#include "ui/career/Garage.h"

#include "platform/core/Assert.h"
#include "platform/scene/Fields.h"

namespace kv {

void CareerCar::Describe(Fields& fields) {
    fields.Required("name", name);
    fields.Required("title", title);
}

std::vector<CareerCar> Garage::Cars() {
    const auto document = Resources::Load<DataDocument>("Career/Garage");
    KV_ASSERT(document != nullptr);
    return Fields::Read<std::vector<CareerCar>>(document->Root());
}

}  // namespace kv
