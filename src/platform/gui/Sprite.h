#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace kv {

class DataNode;
class Texture;

/// What an image shows: nothing, an icon of the icon font, or a texture (a picture, or one that a camera draws into).
/// Authored as an icon's name ("undo"), a resource path (anything with a slash), or "" for none.
class Sprite {
public:
    Sprite() = default;
    Sprite(std::shared_ptr<const Texture> texture, std::string name = {});

    /// An unknown name is logged and gives no sprite.
    [[nodiscard]] static Sprite Icon(std::string_view name);
    /// A missing or unreadable picture is logged and gives no sprite.
    [[nodiscard]] static Sprite Load(std::string_view path);
    [[nodiscard]] static Sprite FromData(const DataNode& node);

    /// The icon's name, or the last step of the picture's path.
    [[nodiscard]] const std::string& Name() const { return name; }
    [[nodiscard]] const std::shared_ptr<const Texture>& Picture() const { return texture; }
    /// The icon's character; 0 for anything else.
    [[nodiscard]] char32_t Glyph() const { return glyph; }

    explicit operator bool() const { return texture || glyph != 0; }
    bool operator==(const Sprite& other) const { return texture == other.texture && glyph == other.glyph; }

private:
    std::shared_ptr<const Texture> texture;
    char32_t glyph = 0;
    std::string name;
};

}  // namespace kv
