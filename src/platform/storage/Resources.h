#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/core/Bytes.h"

namespace kv {

/// One entry of the resource store. The asset "Hud/Pad.widget.json" has the path "Hud/Pad" and the kind "widget.json".
struct Resource {
    std::string path;
    std::string kind;
    Bytes bytes;

    [[nodiscard]] std::string FileName() const { return path + '.' + kind; }
};

/// The baked store: a lookup by key that never touches a disk path.
namespace Resources {

/// Null when there is none.
[[nodiscard]] const Resource* Find(std::string_view path);
/// Every path that starts with `prefix`, sorted.
[[nodiscard]] std::vector<std::string> List(std::string_view prefix = {});

namespace detail {
using Decoder = std::shared_ptr<void> (*)(const Resource&);
std::shared_ptr<void> Load(std::string_view path, const std::type_info& type, Decoder decode);
}  // namespace detail

/// The resource as a `T`, decoded on first use and shared from then on; null when there is none. `T` provides
/// `static std::shared_ptr<T> Decode(const Resource&)`, which may throw DataError: that is logged and gives null.
template <class T>
[[nodiscard]] std::shared_ptr<T> Load(std::string_view path) {
    const detail::Decoder decode = [](const Resource& resource) -> std::shared_ptr<void> {
        return T::Decode(resource);
    };
    return std::static_pointer_cast<T>(detail::Load(path, typeid(T), decode));
}

/// Adds or replaces an entry: for the bake, and for tests.
void Put(Resource resource);
void Remove(std::string_view path);

/// Adds the entries of a store file; false when it is missing or damaged.
[[nodiscard]] bool Open(const std::string& file);
/// All entries, as a store file.
[[nodiscard]] Bytes Pack();
/// The store beside the running program, or where an installation puts it.
[[nodiscard]] std::string DefaultFile();

}  // namespace Resources
}  // namespace kv
