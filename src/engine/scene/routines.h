#pragma once

#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

// How long a routine may run: while its owner lives, and until the owner's count of stops moves on.
struct Lease {
    Ref<const Referable> owner;
    const int* stops = nullptr;
    int stopsAtStart = *stops;

    bool Holds() const { return owner && *stops == stopsAtStart; }
};

// Resumes the routines and delayed calls, in the order in which they were started.
class Routines {
public:
    // Runs it up to its first wait.
    Task Start(Routine routine, Lease lease);
    void Frame();
    int Count() const { return int(running.size()); }

private:
    std::vector<std::shared_ptr<RunningRoutine>> running;
};
