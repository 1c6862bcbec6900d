/*
 * Loads the baked table of brick types from the store and finds types in it by key. The field
 * names match the keys that BakedBrick::IndexEntry and Tables::Put write, so both sides have to
 * change together.
 */
#include "bake/bricks/BrickIndex.h"

#include <algorithm>

#include "platform/scene/Fields.h"

namespace kv::bake {

void BrickType::Describe(Fields& fields) {
    fields("key", key);
    fields("folder", folder);
    fields("name", name);
    fields("block", block);
    fields("solids", solids);
    fields("rotor", rotor);
    fields("mirrorKey", mirrorKey);
    fields("mirrorTurn", mirrorTurn);
}

const BrickIndex& BrickIndex::Get() {
    const auto index = Resources::Load<BrickIndex>(kPath);
    if (!index) throw DataError("the bricks have not been baked");
    return *index;
}

std::shared_ptr<BrickIndex> BrickIndex::Decode(const Resource& resource) {
    return DecodeDescribed<BrickIndex>(resource);
}

void BrickIndex::Describe(Fields& fields) {
    fields("types", types);
}

const BrickType* BrickIndex::Find(std::string_view key) const {
    // A linear search; the pointer leads into `types` and holds only while that vector is
    // unchanged.
    const auto type = std::ranges::find(types, key, &BrickType::key);
    return type == types.end() ? nullptr : &*type;
}

}  // namespace kv::bake
