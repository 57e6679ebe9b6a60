#pragma once

#include <unistd.h>

#include <chrono>
#include <string_view>

class Game;

// A named measurement, listed by being defined: const Benchmark launch("launch", MeasureLaunch);
struct Benchmark {
    Benchmark(std::string_view name, void (*measure)());
};

void Report(std::string_view what, double figure, std::string_view unit);
// The mean and the 99th percentile of the frames that ran since they were last taken.
void ReportFrames(std::string_view what, Game& game);
// A line of what the system knows of a process's memory: "VmRSS" is what it holds, "VmHWM" the most it has
// held.
double Megabytes(pid_t process, std::string_view line);

double Milliseconds(auto work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}
