#pragma once

#include <memory>

#include "platform/storage/DataNode.h"

namespace kv {

/// The template in `resource` with its parameters at their defaults and every "use" and "repeat" written out. Throws
/// DataError.
[[nodiscard]] std::unique_ptr<DataDocument> ExpandTemplate(const Resource& resource);

}  // namespace kv
