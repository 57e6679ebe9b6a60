/*
 * Sorts frame times to give their mean, 99th percentile and worst, or zeros when there are none.
 */
#pragma once

#include <algorithm>
#include <numeric>
#include <vector>

// In milliseconds.
struct FrameStatistics {
    int count = 0;
    double mean = 0, p99 = 0, max = 0;

    explicit FrameStatistics(std::vector<float> times) : count(int(times.size())) {
        if (times.empty()) return;
        std::ranges::sort(times);
        mean = std::accumulate(times.begin(), times.end(), 0.0) / count;
        // Of 200 times this is index 197; below 100 times it is the maximum.
        p99 = times[times.size() - 1 - times.size() / 100];
        max = times.back();
    }
};
