#pragma once

#include <cstdint>
#include <iterator>

// The one source of chance for the rules: one seed and one input give one run.
namespace Random {

void Seed(std::uint64_t seed);

// Whole numbers leave out the upper bound, and give the lower one for an empty range.
int Range(int from, int below);
// Fractions include both bounds.
float Range(float from, float to);

inline bool Chance(float probability) { return Range(0.f, 1.f) < probability; }

auto& Pick(auto& choices) { return choices[Range(0, int(std::size(choices)))]; }

}  // namespace Random
