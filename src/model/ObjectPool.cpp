/*
 * Loads the palette and the table of brick types on demand and answers lookups from them. Decode
 * prepares what the lookups need: at least one colour to fall back on, and types sorted by name.
 */
#include "model/ObjectPool.h"

#include <algorithm>

#include "platform/core/ProcessState.h"
#include "platform/core/Random.h"
#include "platform/render/Properties.h"
#include "platform/render/Texture.h"
#include "platform/scene/Fields.h"

namespace kv {
namespace {

ProcessState<std::shared_ptr<ObjectPool>> current;

}  // namespace

void PieceObjectInfo::Describe(Fields& fields) {
    fields.Required("fullname", fullname);
    fields("meshinfo", meshinfo);
    fields("lodMesh", lodMesh);
    fields("decal", decal);
}

ObjectPool* ObjectPool::Current() {
    // While loading gives null, each later call tries again.
    if (!*current) *current = Resources::Load<ObjectPool>("objectPool");
    return current->get();
}

std::shared_ptr<ObjectPool> ObjectPool::Decode(const Resource& resource) {
    auto pool = DecodeDescribed<ObjectPool>(resource);
    if (pool->ColorInfos.empty()) throw DataError(resource.FileName() + ": a palette needs a colour");
    // The id is the position in the list, the same number that GetColorInfo indexes by.
    for (int id = 0; id < std::ssize(pool->ColorInfos); ++id) pool->ColorInfos[id].id = id;
    std::ranges::sort(pool->pieceInfos, {}, &PieceObjectInfo::fullname);
    ShaderGlobals().SetTexture("_LUT", pool->lut0);
    return pool;
}

void ObjectPool::Describe(Fields& fields) {
    fields("lut0", lut0);
    fields("ColorInfos", ColorInfos);
    fields("pieceInfos", pieceInfos);
}

ColorInfo& ObjectPool::GetColorInfo(int id) {
    return id >= 0 && id < std::ssize(ColorInfos) ? ColorInfos[id] : ColorInfos.back();
}

PieceObjectInfo* ObjectPool::GetPieceInfo(std::string_view fullname) {
    const auto key = [](const PieceObjectInfo& info) { return std::string_view(info.fullname); };
    const auto found = std::ranges::lower_bound(pieceInfos, fullname, {}, key);
    // lower_bound gives the first name not less than the one asked for, so equality must still be
    // checked.
    return found != pieceInfos.end() && found->fullname == fullname ? &*found : nullptr;
}

void ObjectPool::ForgetUnusedLooks() {
    for (ColorInfo& color : ColorInfos) {
        // A count of 1 is the entry's own hold on the mesh.
        std::erase_if(color.renderLib, [](const auto& entry) { return entry.second.mesh.use_count() <= 1; });
    }
}

int ObjectPool::RandomColor(int from) {
    constexpr int kLastBright = 10;
    // The draw can reach kLastBright, and a result below kGreen becomes kGreen.
    return std::max(Random::Range(from, kLastBright + 1), ColorInfo::kGreen);
}

}  // namespace kv
