#include "engine/random.h"

#include <cmath>
#include <random>

#include "engine/game_wide.h"

namespace {

// Its numbers are the same in every standard library; those of the standard distributions are not.
std::mt19937_64& source = GameWide<std::mt19937_64>();

}  // namespace

void Random::Seed(std::uint64_t seed) { source.seed(seed); }

int Random::Range(int from, int below) {
    if (below <= from) return from;
    const auto count = std::uint64_t(std::int64_t(below) - from);
    return int(from + std::int64_t(source() % count));
}

float Random::Range(float from, float to) {
    constexpr std::uint32_t finest = (1 << 24) - 1;
    return std::lerp(from, to, float(source() & finest) / finest);
}
