/*
 * Prints a broken contract and its place to standard error, then aborts the process.
 */
#include "platform/core/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace kv {

void ContractBroken(const char* condition, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: broken contract: %s\n", file, line, condition);
    std::abort();
}

}  // namespace kv
