/*
 * Keeps resources in one process-wide map sorted by path and converts that map to and from a
 * single store file. Open reads the file whole and hands it to Unpack, which cuts it into blocks
 * and passes each entry to Put; Pack walks the map the other way. Decoding waits for detail::Load,
 * which keeps its result beside the raw bytes until Put or Remove drops the entry.
 */
#include "platform/storage/Resources.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <typeindex>

#include "platform/core/Log.h"
#include "platform/core/ProcessState.h"
#include "platform/storage/DataNode.h"

namespace kv::Resources {
namespace {

// A store file is the signature and then, for each entry, its path, kind and bytes, each behind a 32-bit length. An
// empty path ends it.
constexpr std::string_view kSignature = "KVSTORE1";
constexpr const char* kFileName = "korvalin.store";
constexpr int kLengthBytes = 4;

// Holds one decoded value for each type asked for. A null value records a decode that failed.
struct Entry {
    Resource resource;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> decoded;
};
ProcessState<std::map<std::string, Entry, std::less<>>> entries;

// The length goes lowest byte first, whatever the machine's byte order: 300 is 0x12C and becomes
// 2C 01 00 00.
void AppendBlock(Bytes& file, std::string_view block) {
    for (int i = 0; i < kLengthBytes; ++i) file.push_back(static_cast<std::uint8_t>(block.size() >> (8 * i)));
    file.insert(file.end(), block.begin(), block.end());
}

// Cuts the next block off the front of `file`. The result points into the same buffer, and on
// failure `file` is left unmoved.
std::optional<std::string_view> TakeBlock(std::string_view& file) {
    if (file.size() < kLengthBytes) return std::nullopt;
    std::size_t length = 0;
    for (int i = 0; i < kLengthBytes; ++i) length |= std::size_t{static_cast<std::uint8_t>(file[i])} << (8 * i);
    // Subtracting from the size, which is known to be at least 4 here, cannot wrap, whereas adding
    // 4 to a huge length might.
    if (file.size() - kLengthBytes < length) return std::nullopt;
    const std::string_view block = file.substr(kLengthBytes, length);
    file.remove_prefix(kLengthBytes + length);
    return block;
}

// Only the closing empty path gives true, so a file cut off exactly between two entries still
// counts as damaged. Entries put before the damage stay in the map.
bool Unpack(std::string_view file) {
    if (!file.starts_with(kSignature)) return false;
    file.remove_prefix(kSignature.size());
    while (const auto path = TakeBlock(file)) {
        if (path->empty()) return true;
        const auto kind = TakeBlock(file);
        const auto bytes = TakeBlock(file);
        if (!kind || !bytes) return false;
        Put({std::string(*path), std::string(*kind), ToBytes(*bytes)});
    }
    return false;
}

}  // namespace

const Resource* Find(std::string_view path) {
    const auto entry = entries->find(path);
    return entry == entries->end() ? nullptr : &entry->second.resource;
}

std::vector<std::string> List(std::string_view prefix) {
    std::vector<std::string> paths;
    // Sorting puts the matches side by side, so the walk starts at the first and ends at the first
    // mismatch.
    for (auto entry = entries->lower_bound(prefix); entry != entries->end() && entry->first.starts_with(prefix);
         ++entry) {
        paths.push_back(entry->first);
    }
    return paths;
}

std::shared_ptr<void> detail::Load(std::string_view path, const std::type_info& type, Decoder decode) {
    const auto found = entries->find(path);
    if (found == entries->end()) return nullptr;
    Entry& entry = found->second;
    for (const auto& [decodedType, value] : entry.decoded) {
        if (decodedType == type) return value;
    }
    std::shared_ptr<void> value;
    try {
        value = decode(entry.resource);
    } catch (const DataError& error) {
        Log::Error("{}", error.what());
    }
    // A failure is stored as null too, so a broken resource is decoded and logged once per type,
    // until Put replaces it.
    entry.decoded.emplace_back(type, value);
    return value;
}

void Put(Resource resource) {
    Entry& entry = (*entries)[resource.path];
    // Starts with an empty cache, so the next Load decodes the new bytes. Holders of an earlier
    // decoded value keep theirs.
    entry = {std::move(resource), {}};
}

void Remove(std::string_view path) {
    if (const auto entry = entries->find(path); entry != entries->end()) entries->erase(entry);
}

bool Open(const std::string& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) return false;
    std::string content(size, '\0');
    return std::ifstream(file, std::ios::binary).read(content.data(), std::ssize(content)) && Unpack(content);
}

Bytes Pack() {
    Bytes file = ToBytes(kSignature);
    for (const auto& [path, entry] : *entries) {
        AppendBlock(file, path);
        AppendBlock(file, entry.resource.kind);
        AppendBlock(file, AsText(entry.resource.bytes));
    }
    AppendBlock(file, {});
    return file;
}

std::string DefaultFile() {
    std::error_code error;
    const auto folder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    const auto installed = folder.parent_path() / "share" / "korvalin" / kFileName;
    const auto beside = folder / kFileName;
    // For a program at /opt/game/bin/run, the file in bin wins over the one in
    // /opt/game/share/korvalin, and is also the answer when neither exists.
    return !exists(beside, error) && exists(installed, error) ? installed : beside;
}

}  // namespace kv::Resources
