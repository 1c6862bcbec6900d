/*
 * Remembers one rotation for each full name for the life of the process state; setting a name
 * again replaces its rotation, and asking for an unknown one adds no entry.
 */
#include "model/DataPieceObject.h"

#include <map>

#include "platform/core/ProcessState.h"

namespace kv::DataPieceObject {
namespace {

ProcessState<std::map<std::string, Quat>> rotations;

}  // namespace

void SetRotation(const std::string& fullname, Quat rotation) {
    rotations->insert_or_assign(fullname, rotation);
}

std::optional<Quat> GetRotation(const std::string& fullname) {
    const auto entry = rotations->find(fullname);
    return entry != rotations->end() ? std::optional(entry->second) : std::nullopt;
}

}  // namespace kv::DataPieceObject
