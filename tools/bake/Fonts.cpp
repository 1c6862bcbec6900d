/*
 * Replaces font and icon descriptions in the store with the content they point to. Each
 * description is taken out, the file named on its first line is read, and the result goes back
 * under the same path with a new kind: a font byte for byte, an icon style sheet as a plain list.
 */
#include <fstream>
#include <iterator>
#include <sstream>

#include "bake/Steps.h"
#include "platform/storage/DataNode.h"

namespace kv::bake {
namespace {

/// The content of the installed file that a description names.
std::string ReadNamedFile(const Resource& description) {
    const std::string_view text = AsText(description.bytes);
    const std::string path(text.substr(0, text.find('\n')));
    std::ifstream file(path, std::ios::binary);
    if (!file) throw DataError(description.FileName() + ": cannot read " + path + "; see scripts/packages");
    return {std::istreambuf_iterator<char>(file), {}};
}

/// From the style sheet's `"name": code,` lines to `name code`.
std::string ListIcons(const std::string& styleSheet) {
    std::istringstream lines(styleSheet);
    std::string list;
    for (std::string line; std::getline(lines, line);) {
        if (line.find("\":") == std::string::npos) continue;
        // Spaces stay, as they part the name from the code: a tab followed by `"home": 123,`
        // becomes `home 123`.
        std::erase_if(line,
                      [](char letter) { return std::string_view("\t\":,").find(letter) != std::string_view::npos; });
        list += line + '\n';
    }
    return list;
}

}  // namespace

void BakeFonts() {
    for (const Resource& font : TakeSources("font.txt"))
        Resources::Put({font.path, "ttf", ToBytes(ReadNamedFile(font))});
    for (const Resource& icons : TakeSources("icons.txt")) {
        Resources::Put({icons.path, "txt", ToBytes(ListIcons(ReadNamedFile(icons)))});
    }
}

}  // namespace kv::bake
