#include "platform/core/Handle.h"

namespace kv {

/// Never destroyed and never reset: a handle in a static must read as missing whenever it is asked.
struct Handled::Table {
    static inline constinit Slot unset;

    std::vector<Slot> slots{1};
    std::vector<std::uint32_t> free;

    static Table& Get() {
        static auto* const table = new Table;
        return *table;
    }
};

constinit Handled::Slot* Handled::slots = &Table::unset;

Handled::Handled() {
    Table& table = Table::Get();
    if (table.free.empty()) {
        table.free.push_back(static_cast<std::uint32_t>(table.slots.size()));
        table.slots.emplace_back();
        slots = table.slots.data();
    }
    slot = table.free.back();
    table.free.pop_back();
    slots[slot].target = this;
}

Handled::~Handled() {
    Retire();
}

void Handled::Retire() {
    if (slot == 0) return;
    slots[slot] = {nullptr, slots[slot].generation + 1};
    Table::Get().free.push_back(slot);
    slot = 0;
}

}  // namespace kv
