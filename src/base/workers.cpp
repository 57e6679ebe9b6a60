/*
 * Keeps threads waiting and gives them numbered jobs in rounds. ForEach sets up the round under
 * the mutex, wakes the threads, works along and waits until busy is 0. Each number is handed out
 * once, by the atomic next.
 */
#include "base/workers.h"

Workers::Workers(int count) {
    // Starts at 1 for the caller's thread: a count of 4 makes three.
    for (int thread = 1; thread < count; ++thread) {
        threads.emplace_back([this] {
            std::uint64_t seen = 0;
            std::unique_lock lock(mutex);
            while (true) {
                // Comparing rounds keeps a thread from repeating one, or missing one raised before
                // it waits.
                wake.wait(lock, [&] { return stopping || round != seen; });
                if (stopping) return;
                seen = round;
                lock.unlock();
                Work();
                lock.lock();
                if (--busy == 0) finished.notify_one();
            }
        });
    }
}

Workers::~Workers() {
    {
        const std::scoped_lock lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    for (std::thread& thread : threads) thread.join();
}

void Workers::ForEach(int jobs, const std::function<void(int)>& what) {
    if (threads.empty() || jobs <= 1) {
        for (int number = 0; number < jobs; ++number) what(number);
        return;
    }
    {
        const std::scoped_lock lock(mutex);
        job = &what;
        count = jobs;
        next = 0;
        busy = int(threads.size());
        ++round;
    }
    wake.notify_all();
    Work();
    std::unique_lock lock(mutex);
    finished.wait(lock, [&] { return busy == 0; });
    job = nullptr;
}

void Workers::Work() {
    for (int number = next++; number < count; number = next++) (*job)(number);
}
