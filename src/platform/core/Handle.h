#pragma once

#include <concepts>
#include <cstdint>
#include <vector>

namespace kv {

/// Base of everything that a Handle can name: scene objects and components.
class Handled {
public:
    Handled(const Handled&) = delete;
    Handled& operator=(const Handled&) = delete;
    virtual ~Handled();

    /// False from its destruction on, while the memory waits for the end of the frame.
    [[nodiscard]] bool IsAlive() const { return slot != 0; }

protected:
    Handled();
    /// From now on every handle to this reads as missing.
    void Retire();

private:
    template <class>
    friend class Handle;

    struct Slot {
        Handled* target = nullptr;
        std::uint32_t generation = 0;
    };
    struct Table;
    static Slot* slots;  ///< Slot 0 stays empty, so that an unset handle needs no special case.

    std::uint32_t slot;
};

/// A checked pointer: null once its target is destroyed. Keep a handle wherever a pointer would outlive the call.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& target) : Handle(&target) {}
    Handle(T* target) {
        if (target == nullptr) return;
        slot = static_cast<const Handled*>(target)->slot;
        generation = Handled::slots[slot].generation;
    }
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::derived_from<Derived, T>) Handle(const Handle<Derived>& other)
        : Handle(other.Get()) {}

    [[nodiscard]] T* Get() const {
        const Handled::Slot& entry = Handled::slots[slot];
        return entry.generation == generation ? static_cast<T*>(entry.target) : nullptr;
    }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    /// Names the target for good, also after its death: a key for hash tables. Never order by it.
    [[nodiscard]] std::uint64_t Key() const { return std::uint64_t{generation} << 32 | slot; }

private:
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

}  // namespace kv
