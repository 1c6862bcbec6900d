/*
 * Stores uniform values in a short list searched from the front. Set replaces an entry with the
 * same id, so each id occurs once and order does not matter.
 */
#include "platform/render/Properties.h"

#include "platform/core/ProcessState.h"

namespace kv {
namespace {

ProcessState<Properties> globals;

template <class T>
T ValueOr(const Properties::Value* value, T fallback) {
    // For a null pointer get_if gives null, so an unset value and one of another type both end in
    // the fallback.
    const T* found = std::get_if<T>(value);
    return found ? *found : fallback;
}

}  // namespace

void Properties::SetTextureFit(PropertyId texture, Vec2 scale, Vec2 offset) {
    // Hashing goes on from the texture's own hash, so "Main" gives the same id as "MainFit"
    // written out.
    SetVector(texture.WithSuffix("Fit"), {scale, offset});
}

Vec4 Properties::GetVector(PropertyId id) const {
    return ValueOr(Find(id), Vec4(0));
}

std::shared_ptr<const Texture> Properties::GetTexture(PropertyId id) const {
    return ValueOr<std::shared_ptr<const Texture>>(Find(id), nullptr);
}

const Properties::Value* Properties::Find(PropertyId id) const {
    for (const Entry& entry : entries) {
        if (entry.id == id) return &entry.value;
    }
    return nullptr;
}

void Properties::Set(PropertyId id, Value value) {
    for (Entry& entry : entries) {
        if (entry.id != id) continue;
        entry.value = std::move(value);
        return;
    }
    entries.push_back({id, std::move(value)});
}

Properties& ShaderGlobals() {
    return *globals;
}

}  // namespace kv
