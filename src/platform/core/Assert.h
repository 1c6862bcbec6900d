#pragma once

namespace kv {

[[noreturn]] void ContractBroken(const char* condition, const char* file, int line);

}  // namespace kv

/// States a contract between two pieces of our own code, in every build. Bad input is a result, never an assertion.
#define KV_ASSERT(condition) ((condition) ? void() : ::kv::ContractBroken(#condition, __FILE__, __LINE__))
