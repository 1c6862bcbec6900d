/*
 * Keeps the map from names to component entries; std::less<> lets Find search by string_view
 * without building a string.
 */
#include "platform/scene/ComponentTable.h"

#include <map>
#include <string>

#include "platform/core/ProcessState.h"

namespace kv {
namespace {

ProcessState<std::map<std::string, ComponentTable::Entry, std::less<>>> entries;

}  // namespace

void ComponentTable::Add(std::string_view name, Entry entry) {
    // Adding a name again replaces its entry.
    entries->insert_or_assign(std::string(name), entry);
}

const ComponentTable::Entry* ComponentTable::Find(std::string_view name) {
    const auto entry = entries->find(name);
    return entry == entries->end() ? nullptr : &entry->second;
}

}  // namespace kv
