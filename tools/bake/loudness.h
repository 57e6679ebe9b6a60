#pragma once

#include <span>

// A loudness meter after the broadcasters' K-weighted measure, in LUFS, and the peak in dBFS. Samples are
// interleaved floats. A mono sound counts as played through two speakers.
struct Loudness {
    double whole = 0;    // gated, over the whole sound
    double loudest = 0;  // the loudest 400 ms
    double peak = 0;
};

Loudness Measure(std::span<const float> samples, int channels, int sampleRate);

// Keeps every sample at or under the ceiling (in dBFS), turning the gain down smoothly just before a peak
// and back up after it.
void Limit(std::span<float> samples, int channels, int sampleRate, double ceiling);
