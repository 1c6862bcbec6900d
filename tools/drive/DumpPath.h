#pragma once

#include <string_view>

#include "drive/Vocabulary.h"

namespace kv::drive {

/// A part of the dump as it stands now, named by steps between dots. After the member's name, a step is
///
///     a name       that member; of a list, that member of every item       bricks.cid
///     a number     that item, from the end when negative                   bricks.-1.pos.1
///     name=value   the items whose member has that value                   bricks.cid=14
///     count        the number of items                                     bricks.model=-1.count
///
/// Null when a step finds nothing. Throws ScriptError when the dump has no such member at all.
[[nodiscard]] Json ReadDump(std::string_view path);

/// A number, `true`, a list and so on; any other word is a string.
[[nodiscard]] Json ParseValue(const std::string& word);

/// What `remember NAME PATH` kept, in this process or an earlier one on the same data folder.
[[nodiscard]] Json Recall(const std::string& name);

/// Equality, with numbers allowed to differ by `tolerance`.
[[nodiscard]] bool Matches(const Json& a, const Json& b, double tolerance);

}  // namespace kv::drive
