#include "platform/storage/Preferences.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/core/ProcessState.h"
#include "platform/core/Time.h"
#include "platform/storage/WriteQueue.h"

namespace kv::Preferences {
namespace {

using Json = nlohmann::json;

constexpr float kSaveInterval = 1;  ///< Seconds; keeps a dragged slider from writing in every frame.

struct Store {
    Json values = Json::object();
    Json own = Json::object();  ///< What this process has set; null where it removed a key.
    bool changed = false;
    bool unwritten = false;  ///< The last write failed. The next Save tries again, but the clock does not.
    float lastSave = -kSaveInterval;
};
ProcessState<Store> store;

std::string Path() {
    return Files::DataFolder() + "/preferences.json";
}

std::optional<Json> ReadFile() {
    Json values = Json::parse(Files::Read(Path()).value_or(Bytes()), nullptr, false);
    if (values.is_object() && std::all_of(values.begin(), values.end(), std::mem_fn(&Json::is_primitive)))
        return values;
    return std::nullopt;
}

/// The file may have changed since it was read, by hand or by a second game where the file system has no locks to keep
/// it out: only this process's own keys are written over what is there.
Bytes Encoded() {
    Json values = ReadFile().value_or(store->values);
    values.merge_patch(store->own);
    return ToBytes(values.dump(2, ' ', false, Json::error_handler_t::replace) + '\n');
}

const Json& Find(std::string_view key) {
    static const Json missing;
    const auto found = store->values.find(key);
    return found == store->values.end() ? missing : *found;
}

void Set(std::string_view key, Json value) {
    if (Find(key) == value && Find(key).is_number_float() == value.is_number_float()) return;
    store->own[std::string(key)] = value;
    store->values[std::string(key)] = std::move(value);
    store->changed = true;
}

template <class T>
T NumberOr(const Json& value, T fallback) {
    if (!value.is_number()) return fallback;
    const auto number = value.get<double>();
    const bool fits = number >= std::numeric_limits<T>::lowest() && number <= std::numeric_limits<T>::max();
    return fits ? static_cast<T>(number) : fallback;
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
    return Find(key).is_number_integer() ? NumberOr(Find(key), fallback) : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    return NumberOr(Find(key), fallback);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return Find(key).is_string() ? Find(key).get<std::string>() : std::string(fallback);
}

bool Has(std::string_view key) {
    return !Find(key).is_null();
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, value);
}

void Remove(std::string_view key) {
    if (store->values.erase(key) == 0) return;
    store->own[std::string(key)] = nullptr;
    store->changed = true;
}

void Save(WriteQueue::Completion done) {
    if (Files::DataFolder().empty()) {
        if (done) done(false);
        return;
    }
    if (!(store->changed || store->unwritten || done)) return;
    store->changed = store->unwritten = false;
    store->lastSave = Time::Real();
    WriteQueue::Add(Path(), Encoded(), [done = std::move(done)](bool written) {
        store->unwritten = !written;
        if (done) done(written);
    });
}

bool SaveWith(std::vector<FileChange> others) {
    others.push_back({Path(), Encoded()});
    return Files::WriteTogether(others);
}

void Load() {
    *store = {};
    if (!Files::Exists(Path())) return;
    if (std::optional<Json> values = ReadFile()) {
        store->values = std::move(*values);
    } else {
        Files::SetAside(Path());
    }
}

void SaveIfDue() {
    if (store->changed && Time::Real() - store->lastSave >= kSaveInterval) Save();
}

}  // namespace kv::Preferences
