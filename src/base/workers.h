#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// Threads that share out numbered jobs. The calling thread works on them too.
class Workers {
public:
    // In all, with the caller's.
    explicit Workers(int threads);
    Workers(const Workers&) = delete;
    ~Workers();

    int Count() const { return int(threads.size()) + 1; }
    // Returns when job has run for each number from 0 to count - 1. Jobs must not throw.
    void ForEach(int count, const std::function<void(int)>& job);

private:
    void Work();

    std::mutex mutex;
    std::condition_variable wake, finished;
    const std::function<void(int)>* job = nullptr;
    int count = 0;
    std::atomic<int> next{0};
    int busy = 0;
    std::uint64_t round = 0;
    bool stopping = false;
    std::vector<std::thread> threads;
};
