#pragma once

#include <functional>
#include <vector>

// A process has one game at a time, so work on many games takes many processes. This gives each number below
// the count a process of its own, so many at once, and lists those whose work said no, threw or crashed.
std::vector<int> RunInProcesses(int count, unsigned atOnce, const std::function<bool(int)>& work);
