#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Rotation.h"

namespace kv {

class Texture;

/// The name of a shader's uniform. Pass a string wherever one is asked for.
class PropertyId {
public:
    constexpr PropertyId(std::string_view name) { Append(name); }
    constexpr PropertyId(const char* name) { Append(name); }

    [[nodiscard]] constexpr PropertyId WithSuffix(std::string_view suffix) const {
        PropertyId longer = *this;
        longer.Append(suffix);
        return longer;
    }
    bool operator==(const PropertyId&) const = default;

private:
    constexpr void Append(std::string_view text) {
        for (const char letter : text) hash = (hash ^ static_cast<std::uint8_t>(letter)) * 0x100000001b3;
    }

    std::uint64_t hash = 0xcbf29ce484222325;  ///< FNV-1a.
};

/// Values for a shader's uniforms. A draw looks in its renderer's, then its material's, then the globals; what is set
/// nowhere is zero, or a white texture.
class Properties {
public:
    using Value = std::variant<Vec4, Mat4, std::shared_ptr<const Texture>>;

    void SetFloat(PropertyId id, float value) { Set(id, Vec4(value, 0, 0, 0)); }
    void SetVector(PropertyId id, Vec4 value) { Set(id, value); }
    void SetColor(PropertyId id, Color value) { Set(id, value.ToVec4()); }
    void SetMatrix(PropertyId id, const Mat4& value) { Set(id, value); }
    void SetTexture(PropertyId id, std::shared_ptr<const Texture> value) { Set(id, std::move(value)); }
    /// Shaders read it as the vec4 `<texture>Fit`: the scale, then the offset.
    void SetTextureFit(PropertyId texture, Vec2 scale, Vec2 offset);

    [[nodiscard]] float GetFloat(PropertyId id) const { return GetVector(id).x; }
    [[nodiscard]] Vec4 GetVector(PropertyId id) const;
    [[nodiscard]] std::shared_ptr<const Texture> GetTexture(PropertyId id) const;
    /// Null when it is not set.
    [[nodiscard]] const Value* Find(PropertyId id) const;
    [[nodiscard]] bool IsEmpty() const { return entries.empty(); }

private:
    struct Entry {
        PropertyId id;
        Value value;
    };

    void Set(PropertyId id, Value value);

    std::vector<Entry> entries;
};

/// The values that every shader sees. They last for the process.
[[nodiscard]] Properties& ShaderGlobals();

}  // namespace kv
