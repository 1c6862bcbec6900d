/*
 * Makes a readable title from a brick type's name, taking the words and the size apart at the last
 * space.
 */
#include "ui/career/BrickTitle.h"

#include <fmt/core.h>

#include <cctype>

#include "platform/storage/DataNode.h"
#include "platform/storage/Resources.h"

namespace kv {
namespace {

// A title from the asset wins. Otherwise a space goes before each capital but the first letter.
// The cast matters because isupper is undefined for negative values.
std::string WordsOf(std::string_view stem) {
    if (const auto titles = Resources::Load<DataDocument>("Career/BrickTitles")) {
        if (const std::optional<DataNode> title = titles->Root().Find(stem)) return title->AsString();
    }
    std::string words;
    for (const char letter : stem) {
        if (!words.empty() && std::isupper(static_cast<unsigned char>(letter))) words += ' ';
        words += letter;
    }
    return words;
}

}  // namespace

// The size keeps what stands before its first x and after its last, so 2x4 gives 2×4, and a size
// without an x is used for both.
std::string BrickTitle(std::string_view typeName) {
    const std::size_t space = typeName.rfind(' ');
    if (space == std::string_view::npos) return WordsOf(typeName);
    const std::string_view size = typeName.substr(space + 1);
    return fmt::format("{} {}×{}", WordsOf(typeName.substr(0, space)), size.substr(0, size.find('x')),
                       size.substr(size.rfind('x') + 1));
}

}  // namespace kv
