#pragma once

#include <sys/resource.h>

#include <csignal>

// While it lives, this process can write to no file.
class FullDisk {
public:
    FullDisk() {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &roomy);
        const rlimit full{1, roomy.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    FullDisk(const FullDisk&) = delete;
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &roomy); }

private:
    rlimit roomy{};
};
