#pragma once

#include <cstddef>
#include <string>

namespace kv {

/// Mounts a file system of its own over `folder`, for this process alone, with the files that the folder held and only
/// `freePages` pages of room left. False where the system does not allow it; the folder is then as it was.
[[nodiscard]] bool MoveToSmallFileSystem(const std::string& folder, std::size_t freePages);

/// The file in the folder that takes up the rest of the room. Removing it gives the room back.
[[nodiscard]] std::string Ballast(const std::string& folder);

}  // namespace kv
