#pragma once

namespace kv {

/// Puts every ProcessState back to its first value. The engine does so when it starts and when it stops.
void ResetProcessState();

namespace detail {

class Resettable {
public:
    Resettable();
    Resettable(const Resettable&) = delete;
    Resettable& operator=(const Resettable&) = delete;

protected:
    ~Resettable() = default;

private:
    friend void kv::ResetProcessState();
    virtual void Reset() = 0;
    Resettable* next;
};

}  // namespace detail

/// A value that outlives scenes but not a restart of the game. Every mutable static is one of these:
///
///     struct Lock { float elapsed = 0, duration = 0; };
///     ProcessState<Lock> lock;  // at namespace scope, or as a static member
///     lock->elapsed += Time::Delta();
template <class T>
class ProcessState final : detail::Resettable {
public:
    T& operator*() { return value; }
    T* operator->() { return &value; }

private:
    void Reset() override { value = T(); }
    T value = T();
};

}  // namespace kv
