/*
 * Forks a child for each number and stays within the limit by waiting for one to end before
 * starting the next. The exit status is all that a child reports back.
 */
#include "support/processes.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>

#include "base/log.h"

namespace {

bool Succeeds(const std::function<bool(int)>& work, int number) try {
    return work(number);
} catch (const std::exception& error) {
    Log::Error("{}", error.what());
    return false;
}

}  // namespace

std::vector<int> RunInProcesses(int count, unsigned atOnce, const std::function<bool(int)>& work) {
    std::vector<int> failed;
    std::map<pid_t, int> running;
    const auto awaitOne = [&] {
        int status = 0;
        // A status other than 0 covers both a failed exit and a death by signal.
        const auto ended = running.extract(wait(&status));
        if (ended && status != 0) failed.push_back(ended.mapped());
    };
    for (int number = 0; number < count; ++number) {
        while (running.size() >= atOnce) awaitOne();
        // Otherwise the child would inherit unwritten output and print it a second time.
        std::fflush(stdout);
        const pid_t child = fork();
        if (child < 0) throw std::runtime_error("cannot start another process");
        // An orderly exit, at which the sanitizer looks for leaks.
        if (child == 0) std::exit(Succeeds(work, number) ? EXIT_SUCCESS : EXIT_FAILURE);
        running[child] = number;
    }
    while (!running.empty()) awaitOne();
    // Children may end in any order.
    std::ranges::sort(failed);
    return failed;
}
