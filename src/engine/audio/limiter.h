#pragma once

#include <span>

// The last stage before the speakers: it raises the mix by the headroom that it was given, and where that
// would pass the ceiling it turns the gain down at once, and back up over a moment.
class Limiter {
public:
    Limiter(int sampleRate, int channels);

    // Interleaved samples, in place.
    void Process(std::span<float> samples);

private:
    int channels;
    float makeUp, ceiling, release;
    float gain = 1;
};
