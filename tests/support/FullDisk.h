#pragma once

#include <sys/resource.h>

#include <csignal>

#include "platform/core/Log.h"

namespace kv {

/// While it lives, no file of this process can grow beyond `room` bytes, and the log is collected.
class FullDisk {
public:
    explicit FullDisk(rlim_t room) : oldHandler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &oldLimit);
        const rlimit limit{room, oldLimit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &oldLimit);
        std::signal(SIGXFSZ, oldHandler);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    LogCapture log;

private:
    void (*oldHandler)(int);
    rlimit oldLimit{};
};

}  // namespace kv
