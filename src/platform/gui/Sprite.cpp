/*
 * Turns authored text into something an image can show. FromData chooses a loader by whether the
 * text has a slash: Icon looks the name up in a table of characters, and Load fetches a texture.
 * When either finds nothing it logs and returns a sprite that tests false, though its name is
 * still set.
 */
#include "platform/gui/Sprite.h"

#include <map>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/render/Texture.h"
#include "platform/storage/DataNode.h"
#include "platform/storage/Resources.h"

namespace kv {
namespace {

/// One icon a line: its name, and its character in hexadecimal.
struct IconNames {
    static std::shared_ptr<IconNames> Decode(const Resource& resource) {
        auto names = std::make_shared<IconNames>();
        std::istringstream lines{std::string(AsText(resource.bytes))};
        std::string name;
        // Reading stops at the first entry whose code is not hexadecimal, which drops all that
        // follows. A repeated name keeps its last code.
        for (unsigned code = 0; lines >> name >> std::hex >> code;) names->glyphs[name] = code;
        return names;
    }

    std::map<std::string, char32_t, std::less<>> glyphs;
};

}  // namespace

Sprite::Sprite(std::shared_ptr<const Texture> texture, std::string name)
    : texture(std::move(texture)), name(std::move(name)) {}

Sprite Sprite::Icon(std::string_view name) {
    Sprite sprite;
    sprite.name = name;
    if (const auto names = Resources::Load<IconNames>("Fonts/IconNames")) {
        if (const auto found = names->glyphs.find(name); found != names->glyphs.end()) sprite.glyph = found->second;
    }
    if (!sprite) Log::Error("There is no icon \"{}\"", name);
    return sprite;
}

Sprite Sprite::Load(std::string_view path) {
    // With no slash, rfind gives npos and adding 1 wraps to 0, so the whole path becomes the name;
    // "Levels/town" gives "town".
    Sprite sprite(Resources::Load<Texture>(path), std::string(path.substr(path.rfind('/') + 1)));
    if (!sprite) Log::Error("There is no readable picture \"{}\"", path);
    return sprite;
}

Sprite Sprite::FromData(const DataNode& node) {
    const std::string& text = node.AsString();
    if (text.empty()) return {};
    return text.find('/') == std::string::npos ? Icon(text) : Load(text);
}

}  // namespace kv
